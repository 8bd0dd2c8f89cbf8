/*
 * Keeps the layer's place in the touch dispatcher in step with touchEnabled_ and with entering and
 * leaving the stage.
 */
#include "platform/engine/Layer.h"

#include "platform/engine/Director.h"

namespace engine {

// The size is read once, here; a later reshape does not resize the layer.
Layer::Layer() { fitToWindow(); }

void Layer::setIsTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    // Off stage only the flag changes; onEnter() registers the layer later.
    if (!isRunning()) return;
    TouchDispatcher& dispatcher = Director::sharedDirector()->touchDispatcher();
    if (enabled) {
        dispatcher.addStandardDelegate(this, 0);
    } else {
        dispatcher.removeDelegate(this);
    }
}

void Layer::onEnter() {
    if (touchEnabled_) Director::sharedDirector()->touchDispatcher().addStandardDelegate(this, 0);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) Director::sharedDirector()->touchDispatcher().removeDelegate(this);
    Node::onExit();
}

}  // namespace engine
