/*
 * Calls the director's frame function from a run-loop timer or from display refreshes. make()
 * picks the loop, and destroying the loop ends the calls. Both loops register a callback that
 * captures this, so each destructor invalidates its source first.
 */
#include "platform/engine/MainLoop.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/ui/Clock.h"
#include "platform/ui/DisplayLink.h"
#include "platform/ui/RunLoop.h"
#include "platform/ui/Timer.h"

namespace engine {

namespace {

class TimerLoop : public MainLoop {
public:
    TimerLoop(double interval, std::function<void()> frame) : frame_(std::move(frame)) { setInterval(interval); }
    ~TimerLoop() override { timer_->invalidate(); }

    void setInterval(double interval) override {
        if (timer_) timer_->invalidate();
        // A new timer for each interval, so the wait starts over at every change.
        timer_ = ui::Timer::scheduledTimer(interval, true, [this](ui::Timer&) { frame_(); });
    }

private:
    std::function<void()> frame_;
    std::shared_ptr<ui::Timer> timer_;
};

// Fires every frameInterval-th refresh, and skips refreshes that come sooner than
// frameInterval / 60 s after the last frame, so as never to pass 60 frames a second.
class DisplayLinkLoop : public MainLoop {
public:
    DisplayLinkLoop(double interval, std::function<void()> frame) : frame_(std::move(frame)) {
        link_ = ui::DisplayLink::displayLinkWithCallback([this](ui::DisplayLink&) { refresh(); });
        // Set before the link joins the run loop, so the first refresh already finds the period.
        setInterval(interval);
        link_->addToRunLoop();
    }
    ~DisplayLinkLoop() override { link_->invalidate(); }

    void setInterval(double interval) override {
        // 0.25 s gives every 15th refresh and a period of 0.248 s; 1/120 s gives floor(0.5) = 0,
        // raised to 1.
        const int frameInterval = std::max(1, int(std::floor(interval * 60.0)));
        minimumPeriod_ = frameInterval / 60.0 - kJitter;
        link_->setFrameInterval(frameInterval);
    }

private:
    // Slack for refreshes that come a little early: with a frame interval of 1, one after 15 ms
    // still counts, while one after 8.3 ms, as on a 120 Hz display, is skipped.
    static constexpr double kJitter = 0.002;

    void refresh() {
        const double now = ui::Clock::now();
        if (hasFired_ && now - lastFrame_ < minimumPeriod_) return;
        hasFired_ = true;
        // Stamped before the frame is drawn, so drawing time is part of the period.
        lastFrame_ = now;
        frame_();
    }

    std::function<void()> frame_;
    std::shared_ptr<ui::DisplayLink> link_;
    double minimumPeriod_ = 0.0;
    double lastFrame_ = 0.0;
    bool hasFired_ = false;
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
