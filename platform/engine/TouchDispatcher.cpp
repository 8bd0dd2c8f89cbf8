/*
 * Keeps touch delegates sorted by priority and passes each touch phase to them in that order.
 * Delegates are held as plain pointers and not owned, so one must be removed before it is
 * destroyed. Handlers may add or remove delegates during a dispatch.
 */
#include "platform/engine/TouchDispatcher.h"

#include <algorithm>

namespace engine {

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!delegate || contains(delegate)) return;
    // upper_bound finds the place after equal priorities: adding 0 to 0, 0, 5 inserts at index 2.
    auto at = std::upper_bound(delegates_.begin(), delegates_.end(), priority,
                               [](int p, const Entry& e) { return p < e.priority; });
    delegates_.insert(at, {delegate, priority});
}

void TouchDispatcher::removeDelegate(StandardTouchDelegate* delegate) {
    std::erase_if(delegates_, [delegate](const Entry& e) { return e.delegate == delegate; });
}

bool TouchDispatcher::contains(const StandardTouchDelegate* delegate) const {
    return std::any_of(delegates_.begin(), delegates_.end(), [delegate](const Entry& e) { return e.delegate == delegate; });
}

void TouchDispatcher::dispatch(Phase phase, const ui::TouchSet& touches, const ui::Event* event) {
    // Looping over a copy keeps the iteration valid when a handler changes the list.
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
