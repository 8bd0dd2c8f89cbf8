#include "platform/engine/MainLoop.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/ui/DisplayLink.h"
#include "platform/ui/RunLoop.h"
#include "platform/ui/Timer.h"

namespace engine {

namespace {

// The run loop's callbacks hold what they call, so that a loop may go from inside its own
// frame.

class TimerLoop : public MainLoop {
public:
    TimerLoop(double interval, std::function<void()> frame) : frame_(std::move(frame)) { setInterval(interval); }
    ~TimerLoop() override { timer_->invalidate(); }

    void setInterval(double interval) override {
        if (timer_) timer_->invalidate();
        timer_ = ui::Timer::scheduledTimer(interval, true, [frame = frame_](ui::Timer&) { frame(); });
    }

private:
    std::function<void()> frame_;
    std::shared_ptr<ui::Timer> timer_;
};

// Takes the refreshes that fall due: each frame is due one interval after the last one was,
// and a refresh up to half a refresh period early counts, so any display rate gives the
// interval's rate. After a stall the beat starts afresh.
class FramePacer {
public:
    explicit FramePacer(std::function<void()> frame) : frame_(std::move(frame)) {}

    // Whole sixtieths of a second, at least one.
    void setInterval(double interval) { interval_ = std::max(1.0, std::floor(interval * 60.0)) / 60.0; }

    void refresh(double now) {
        const double period = std::clamp(now - lastRefresh_, 0.0, interval_);
        lastRefresh_ = now;
        if (started_) {
            const double due = beat_ + interval_;
            if (now < due - period / 2.0) return;
            beat_ = now - due < interval_ ? due : now;
        } else {
            started_ = true;
            beat_ = now;
        }
        frame_();
    }

private:
    std::function<void()> frame_;
    double interval_ = 1.0 / 60.0;
    double beat_ = 0.0;
    double lastRefresh_ = 0.0;
    bool started_ = false;
};

class DisplayLinkLoop : public MainLoop {
public:
    DisplayLinkLoop(double interval, std::function<void()> frame)
        : pacer_(std::make_shared<FramePacer>(std::move(frame))) {
        pacer_->setInterval(interval);
        link_ = ui::DisplayLink::displayLinkWithCallback(
            [pacer = pacer_](ui::DisplayLink& link) { pacer->refresh(link.timestamp()); });
        link_->addToRunLoop();
    }
    ~DisplayLinkLoop() override { link_->invalidate(); }

    void setInterval(double interval) override { pacer_->setInterval(interval); }

private:
    std::shared_ptr<FramePacer> pacer_;
    std::shared_ptr<ui::DisplayLink> link_;
};

}  // namespace

bool MainLoop::isAvailable(DirectorType type) {
    return type == DirectorType::Timer || ui::RunLoop::main().displayRefreshAvailable();
}

std::unique_ptr<MainLoop> MainLoop::make(DirectorType type, double interval, std::function<void()> frame) {
    if (type == DirectorType::Timer) return std::make_unique<TimerLoop>(interval, std::move(frame));
    if (!isAvailable(type)) return nullptr;
    return std::make_unique<DisplayLinkLoop>(interval, std::move(frame));
}

}  // namespace engine
