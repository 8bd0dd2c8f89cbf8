#pragma once
// A timer on the main run loop: fires its callback once, or repeatedly at its interval,
// until invalidated. The run loop holds a scheduled timer until it is invalidated.

#include <functional>
#include <memory>

namespace ui {

class Timer : public std::enable_shared_from_this<Timer> {
public:
    using Callback = std::function<void(Timer&)>;

    // Schedules on the main run loop; first fire one interval from now.
    static std::shared_ptr<Timer> scheduledTimer(double interval, bool repeats, Callback callback);

    Timer(double interval, bool repeats, Callback callback, double fireDate);

    void invalidate() { valid_ = false; }
    bool isValid() const { return valid_; }
    double timeInterval() const { return interval_; }
    bool repeats() const { return repeats_; }
    double fireDate() const { return fireDate_; }

    // Fires if due at now; a repeating timer then moves on by whole intervals past now.
    void fireIfDue(double now);

private:
    double interval_;
    bool repeats_;
    Callback callback_;
    double fireDate_;
    bool valid_ = true;
};

}  // namespace ui
