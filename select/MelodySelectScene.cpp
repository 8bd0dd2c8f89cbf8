/*
 * Shows the chooser through the engine's view, outside the node tree, so the layer's work comes
 * down to attaching that view in init and detaching it in the destructor.
 */
#include "select/MelodySelectScene.h"

#include "platform/engine/Director.h"
#include "platform/engine/EngineView.h"
#include "platform/engine/Scene.h"
#include "platform/foundation/Log.h"
#include "select/MelodySelectViewController.h"

std::shared_ptr<engine::Scene> MelodySelectScene::melodySelectScene() {
    auto scene = engine::Node::node<engine::Scene>();
    scene->addChild(engine::Node::node<MelodySelectScene>());
    return scene;
}

MelodySelectScene::~MelodySelectScene() {
    foundation::Log("retainCount %d", viewController_.use_count());
    // viewController_ is still null when Layer::init failed, and a view that was never loaded has
    // nothing to detach.
    if (viewController_ && viewController_->isViewLoaded()) viewController_->view()->removeFromSuperview();
}

bool MelodySelectScene::init() {
    if (!Layer::init()) return false;
    viewController_ = std::make_shared<MelodySelectViewController>();
    const auto& engineView = engine::Director::sharedDirector()->openGLView();
    const auto view = viewController_->view();
    if (engineView) engineView->addSubview(view);
    return true;
}
