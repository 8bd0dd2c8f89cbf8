/*
 * Keeps a timed action's clock and turns it into the fraction passed to update: 0.5 s into a 2 s
 * action gives 0.25.
 */
#include "platform/engine/Action.h"

#include <algorithm>

namespace engine {

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0f;
    started_ = false;
}

void IntervalAction::step(float dt) {
    if (started_) {
        elapsed_ += dt;
    } else {
        started_ = true;
    }
    // A zero duration skips the division and goes straight to the end state, even on the first
    // step.
    const float t = duration_ > 0.0f ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    update(t);
}

}  // namespace engine
