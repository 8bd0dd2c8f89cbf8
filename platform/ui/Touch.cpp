/*
 * Stores each touch in window coordinates and converts it only when a view asks, so the answer
 * follows the view's current place. TouchSet keeps its touches sorted by serial number, without
 * nulls or duplicates.
 */
#include "platform/ui/Touch.h"

#include <algorithm>

#include "platform/ui/View.h"

namespace ui {

Touch::Touch(std::uint64_t serial, Point location, double timestamp, int tapCount)
    : serial_(serial), location_(location), previous_(location), timestamp_(timestamp), tapCount_(tapCount) {}

Point Touch::locationInView(const View* view) const {
    return view ? view->convertPointFromWindow(location_) : location_;
}

Point Touch::previousLocationInView(const View* view) const {
    return view ? view->convertPointFromWindow(previous_) : previous_;
}

void Touch::moveTo(Point location, double timestamp) {
    // The old location must be saved before it is overwritten, as handlers compare the two.
    previous_ = location_;
    location_ = location;
    timestamp_ = timestamp;
}

TouchSet::TouchSet(std::vector<std::shared_ptr<Touch>> touches) {
    for (auto& t : touches) addObject(std::move(t));
}

bool TouchSet::containsObject(const Touch* touch) const {
    return std::any_of(touches_.begin(), touches_.end(), [touch](const auto& t) { return t.get() == touch; });
}

void TouchSet::addObject(std::shared_ptr<Touch> touch) {
    if (!touch || containsObject(touch.get())) return;
    // Finds the first touch with a larger serial: adding 2 to a set of 1 and 3 puts it between
    // them.
    const auto at = std::upper_bound(touches_.begin(), touches_.end(), touch->serial(),
                                     [](std::uint64_t s, const auto& t) { return s < t->serial(); });
    touches_.insert(at, std::move(touch));
}

}  // namespace ui
