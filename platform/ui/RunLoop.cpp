#include "platform/ui/RunLoop.h"

#include <algorithm>

#include "platform/ui/Clock.h"
#include "platform/ui/Screen.h"

namespace ui {

namespace {

template <class T>
void DropInvalid(std::vector<std::shared_ptr<T>>& list) {
    std::erase_if(list, [](const auto& item) { return !item->isValid(); });
}

// A refresh may come this much early: vsync'd presents jitter.
constexpr double kRefreshEarly = 0.002;

}  // namespace

RunLoop& RunLoop::main() {
    static RunLoop* loop = new RunLoop;
    return *loop;
}

void RunLoop::addTimer(std::shared_ptr<Timer> timer) {
    // A timer already listed is not added again, so it cannot fire twice in one pass.
    if (timer && std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) timers_.push_back(std::move(timer));
}

void RunLoop::addDisplayLink(std::shared_ptr<DisplayLink> link) {
    if (link && std::find(links_.begin(), links_.end(), link) == links_.end()) links_.push_back(std::move(link));
}

void RunLoop::fireTimers(double now) {
    // Callbacks may add timers: fire those present at the start.
    const auto due = timers_;
    for (const auto& timer : due) timer->fireIfDue(now);
    DropInvalid(timers_);
}

void RunLoop::fireDisplayRefresh(double now) {
    if (!Clock::isManual() && nextRefresh_ && now < *nextRefresh_ - kRefreshEarly) return;
    // Keeps the beat; after a stall, a new beat from now.
    const double period = Screen::mainScreen().refreshPeriod();
    // With a period of 0.02 and a refresh due at 1.00, one at 0.999 or 1.01 sets the next to 1.02,
    // so jitter does not add up; one at 1.05 sets it to 1.07.
    nextRefresh_ = nextRefresh_ && now < *nextRefresh_ + period ? *nextRefresh_ + period : now + period;
    const auto links = links_;
    for (const auto& link : links) link->refresh(now);
    DropInvalid(links_);
}

std::optional<double> RunLoop::nextFireDate() const {
    std::optional<double> next;
    for (const auto& timer : timers_) {
        if (timer->isValid() && (!next || timer->fireDate() < *next)) next = timer->fireDate();
    }
    if (hasActiveDisplayLinks() && displayRefreshAvailable()) {
        // Before the first refresh has fired, the first is due at once.
        const double refresh = nextRefresh_ ? *nextRefresh_ - kRefreshEarly : 0.0;
        if (!next || refresh < *next) next = refresh;
    }
    return next;
}

bool RunLoop::hasActiveDisplayLinks() const {
    return std::any_of(links_.begin(), links_.end(), [](const auto& l) { return l->isValid() && !l->isPaused(); });
}

bool RunLoop::displayRefreshAvailable() const {
    if (refreshOverride_) return *refreshOverride_;
    return Screen::mainScreen().hasVsync();
}

void RunLoop::removeAll() {
    timers_.clear();
    links_.clear();
    nextRefresh_.reset();
}

}  // namespace ui
