#pragma once
// The root of what the director draws: window-sized, at the window's origin.

#include "platform/engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
};

}  // namespace engine
