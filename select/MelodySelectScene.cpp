#include "select/MelodySelectScene.h"

#include "platform/engine/Scene.h"

std::shared_ptr<engine::Scene> MelodySelectScene::melodySelectScene() {
    auto scene = engine::Node::node<engine::Scene>();
    scene->addChild(engine::Node::node<MelodySelectScene>());
    return scene;
}
