#pragma once
// A window-sized node at the window's origin that can take touches: with touches enabled it
// is an all-touches delegate of the director's touch dispatcher at priority 0 while it is on
// stage.

#include "platform/engine/Node.h"
#include "platform/engine/TouchDispatcher.h"

namespace engine {

class Layer : public Node, public StandardTouchDelegate {
public:
    Layer();

    bool isTouchEnabled() const { return touchEnabled_; }
    void setIsTouchEnabled(bool enabled);

    void onEnter() override;
    void onExit() override;

private:
    bool touchEnabled_ = false;
};

}  // namespace engine
