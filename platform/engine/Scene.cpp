/*
 * A node that takes the window's size once, when constructed.
 */
#include "platform/engine/Scene.h"

namespace engine {

Scene::Scene() { fitToWindow(); }

}  // namespace engine
