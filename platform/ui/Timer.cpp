/*
 * Schedules timers on the main run loop and fires them when they are due, updating their state
 * before the callback so that the callback sees the next fire date and can invalidate the timer.
 */
#include "platform/ui/Timer.h"

#include <cmath>

#include "platform/ui/Clock.h"
#include "platform/ui/RunLoop.h"

namespace ui {

std::shared_ptr<Timer> Timer::scheduledTimer(double interval, bool repeats, Callback callback) {
    auto timer = std::make_shared<Timer>(interval, repeats, std::move(callback), Clock::now() + interval);
    RunLoop::main().addTimer(timer);
    return timer;
}

Timer::Timer(double interval, bool repeats, Callback callback, double fireDate)
    : interval_(interval > 0.0 ? interval : 0.0), repeats_(repeats), callback_(std::move(callback)),
      fireDate_(fireDate) {}

void Timer::fireIfDue(double now) {
    if (!valid_ || now < fireDate_) return;
    if (!repeats_) {
        valid_ = false;
    } else if (interval_ > 0.0) {
        // Missed fires are skipped: due at 10 with interval 2, a call at 15 moves on by 3
        // intervals to 16.
        fireDate_ += interval_ * (std::floor((now - fireDate_) / interval_) + 1.0);
    } else {
        fireDate_ = now;
    }
    const auto keep = weak_from_this().lock();  // the callback may drop the last other holder
    if (callback_) callback_(*this);
}

}  // namespace ui
