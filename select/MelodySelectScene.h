#pragma once
// The selection scene's one layer.

#include <memory>

#include "platform/engine/Layer.h"

namespace engine {
class Scene;
}

class MelodySelectScene : public engine::Layer {
public:
    // A new scene holding one selection layer.
    static std::shared_ptr<engine::Scene> melodySelectScene();
};
