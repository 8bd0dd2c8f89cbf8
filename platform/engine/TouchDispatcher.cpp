/*
 * Keeps the delegates in a vector sorted by priority and hands each phase out over a copy of it. A
 * delegate's back pointer mirrors its entry in the vector, so adding, removing and destruction on
 * either side must change both together.
 */
#include "platform/engine/TouchDispatcher.h"

#include <algorithm>

namespace engine {

StandardTouchDelegate::~StandardTouchDelegate() {
    if (dispatcher_) dispatcher_->removeDelegate(this);
}

TouchDispatcher::~TouchDispatcher() { removeAllDelegates(); }

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!delegate || delegate->dispatcher_ == this) return;
    if (delegate->dispatcher_) delegate->dispatcher_->removeDelegate(delegate);
    delegate->dispatcher_ = this;
    // upper_bound finds the place after equal priorities: with -1, 0, 0, 5 in the list, a new 0
    // goes in before the 5.
    auto at = std::upper_bound(delegates_.begin(), delegates_.end(), priority,
                               [](int p, const Entry& e) { return p < e.priority; });
    delegates_.insert(at, {delegate, priority});
}

void TouchDispatcher::removeDelegate(StandardTouchDelegate* delegate) {
    if (!delegate || delegate->dispatcher_ != this) return;
    delegate->dispatcher_ = nullptr;
    std::erase_if(delegates_, [delegate](const Entry& e) { return e.delegate == delegate; });
}

void TouchDispatcher::removeAllDelegates() {
    // Without this, a delegate outliving the dispatcher would call into it from its own
    // destructor.
    for (const Entry& e : delegates_) e.delegate->dispatcher_ = nullptr;
    delegates_.clear();
}

bool TouchDispatcher::contains(const StandardTouchDelegate* delegate) const {
    return std::any_of(delegates_.begin(), delegates_.end(), [delegate](const Entry& e) { return e.delegate == delegate; });
}

void TouchDispatcher::dispatch(Phase phase, const ui::TouchSet& touches, const ui::Event* event) {
    // Handlers may change delegates_, which would invalidate iterators into it. A pointer in the
    // copy may dangle by its turn, so it is only compared with the live entries before being
    // followed.
    const std::vector<Entry> snapshot = delegates_;
    for (const Entry& entry : snapshot) {
        // One removed by an earlier delegate's handler is not called.
        if (!contains(entry.delegate)) continue;
        switch (phase) {
            case Phase::Began: entry.delegate->touchesBegan(touches, event); break;
            case Phase::Moved: entry.delegate->touchesMoved(touches, event); break;
            case Phase::Ended: entry.delegate->touchesEnded(touches, event); break;
            case Phase::Cancelled: entry.delegate->touchesCancelled(touches, event); break;
        }
    }
}

}  // namespace engine
