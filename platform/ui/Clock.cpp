/*
 * Answers from the system clocks or from one shared ManualTime, as its on flag says at the time of
 * each call.
 */
#include "platform/ui/Clock.h"

#include <chrono>

namespace ui {

namespace {

struct ManualTime {
    bool on = false;
    double monotonic = 0.0;
    double wallOffset = 0.0;  // wall = monotonic + offset
};

ManualTime& Manual() {
    static ManualTime m;
    return m;
}

double Seconds(auto duration) { return std::chrono::duration<double>(duration).count(); }

}  // namespace

double Clock::now() {
    if (Manual().on) return Manual().monotonic;
    return Seconds(std::chrono::steady_clock::now().time_since_epoch());
}

double Clock::wallTime() {
    if (Manual().on) return Manual().monotonic + Manual().wallOffset;
    return Seconds(std::chrono::system_clock::now().time_since_epoch());
}

void Clock::useManualTime(double start) {
    const double wall = Seconds(std::chrono::system_clock::now().time_since_epoch());
    // The manual wall clock carries on from real time: with start 0 at wall time 1000, advance(5)
    // gives now 5 and wall 1005.
    Manual() = {true, start, wall - start};
}

void Clock::useSystemTime() { Manual().on = false; }

bool Clock::isManual() { return Manual().on; }

void Clock::advance(double seconds) { Manual().monotonic += seconds; }

// Changes the offset alone, which is the drift that Application::checkTimeChange compares.
void Clock::jumpWallClock(double seconds) { Manual().wallOffset += seconds; }

}  // namespace ui
