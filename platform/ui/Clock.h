#pragma once
// The run loop's clocks: monotonic seconds, and the wall clock. Tests replace both with a
// manual clock that only moves when told.

namespace ui {

class Clock {
public:
    // Monotonic seconds from an arbitrary start.
    static double now();
    // Seconds since the epoch.
    static double wallTime();

    // Freezes both clocks; from here on they move only by advance() and jumpWallClock().
    static void useManualTime(double start = 0.0);
    static void useSystemTime();
    static bool isManual();
    static void advance(double seconds);
    // Moves the wall clock alone (a time change).
    static void jumpWallClock(double seconds);
};

}  // namespace ui
