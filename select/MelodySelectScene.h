#pragma once
// The selection scene's one layer. It draws nothing: as it is made it creates the chooser and
// lays the chooser's view over the engine's view at once, before the director swaps to the
// scene. It owns the chooser, which goes with it; a chooser view still in the engine's view
// then is taken down with it.

#include <memory>

#include "platform/engine/Layer.h"

namespace engine {
class Scene;
}

class MelodySelectViewController;

class MelodySelectScene : public engine::Layer {
public:
    // A new scene holding one selection layer.
    static std::shared_ptr<engine::Scene> melodySelectScene();

    ~MelodySelectScene() override;

    // Creates the chooser and adds its view to the director's view.
    bool init() override;

private:
    std::shared_ptr<MelodySelectViewController> viewController_;
};
