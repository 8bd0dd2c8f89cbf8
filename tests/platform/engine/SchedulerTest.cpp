/*
 * Drives a scheduler by hand through tick() and compares the recorded calls and times with exact
 * lists. Targets are plain local ints, since their addresses are all that identifies them. A timer
 * spends its first tick starting its clock and fires from the second on at the earliest, while an
 * update runs from its first tick; the expected lists below rest on that difference.
 */
#include "platform/engine/Scheduler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::Scheduler;

// 1/32 s frames add up exactly in binary.
constexpr float kFrame = 1.0f / 32.0f;

// Collects names and times in step, so entry i of both lists belongs to the same call. The
// callbacks hold a pointer to the recorder, so it has to stay in place for as long as they may
// run.
struct Recorder {
    std::vector<std::string> calls;
    std::vector<float> times;
    Scheduler::Callback make(const std::string& name) {
        return [this, name](float dt) {
            calls.push_back(name);
            times.push_back(dt);
        };
    }
};

// The interval of 0.1 is 3.2 frames, so the fourth counted frame fires with 0.125. The 0.025 left
// over is dropped: carried on, it would bring the second call after three frames and not four.
TEST(Scheduler, FirstTickOnlyStartsTheClockThenFiresOnceTheIntervalHasAccumulated) {
    Scheduler s;
    Recorder r;
    int target = 0;
    s.schedule(&target, "t", r.make("t"), 0.1f, false);
    s.tick(kFrame);  // starts the clock
    s.tick(kFrame);
    s.tick(kFrame);
    s.tick(kFrame);
    EXPECT_TRUE(r.times.empty());
    s.tick(kFrame);  // 4 frames accumulated: 0.125 >= 0.1
    ASSERT_EQ(r.times, std::vector<float>{0.125f});
    s.tick(kFrame);
    s.tick(kFrame);
    s.tick(kFrame);
    s.tick(kFrame);
    EXPECT_EQ(r.times, (std::vector<float>{0.125f, 0.125f}));
}

TEST(Scheduler, AtMostOneCallAFrameWithTheWholeAccumulatedTimeAndNoCatchingUp) {
    Scheduler s;
    Recorder r;
    int target = 0;
    // The second tick spans fifty intervals, yet gives one call with the full 0.5. Nothing of it
    // is owed to the next tick, which reports its own frame alone.
    s.schedule(&target, "t", r.make("t"), 0.01f, false);
    s.tick(0.5f);
    s.tick(0.5f);
    s.tick(kFrame);
    EXPECT_EQ(r.times, (std::vector<float>{0.5f, kFrame}));
}

// The order of the targets is b, a, c, from their first schedule() calls. a2 was scheduled after
// c1 but runs before it, because it belongs to a.
TEST(Scheduler, ObjectsRunInTheOrderTheyFirstScheduledEachWithItsTimersInOrder) {
    Scheduler s;
    Recorder r;
    int a = 0, b = 0, c = 0;
    s.schedule(&b, "b1", r.make("b1"), 0.0f, false);
    s.schedule(&a, "a1", r.make("a1"), 0.0f, false);
    s.schedule(&c, "c1", r.make("c1"), 0.0f, false);
    s.schedule(&a, "a2", r.make("a2"), 0.0f, false);
    // Unscheduling everything but one timer keeps b's place.
    s.schedule(&b, "b2", r.make("b2"), 0.0f, false);
    // b2 is already in place at this point, so b is not left without timers in between.
    s.unschedule(&b, "b1");
    s.tick(kFrame);
    s.tick(kFrame);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"b2", "a1", "a2", "c1"}));
}

// Here a target does run out of timers and must still find its old place. The expected list splits
// by tick into a, b, c, then b2, then a, b2, c.
TEST(Scheduler, AnObjectWhoseTimersAllEndedKeepsItsFirstPlaceWhenItSchedulesAgain) {
    Scheduler s;
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0;
    auto call = [&](const std::string& name) { return [&calls, name](float) { calls.push_back(name); }; };
    s.schedule(&a, "a", call("a"), 0.0f, false);
    s.schedule(&b, "b", [&](float) {
        calls.push_back("b");
        // Ends its only timer and starts another within the same call.
        s.unschedule(&b, "b");
        s.schedule(&b, "b2", call("b2"), 0.0f, false);
    }, 0.0f, false);
    s.schedule(&c, "c", call("c"), 0.0f, false);
    s.tick(kFrame);
    s.tick(kFrame);  // a, b, c; b2 scheduled
    // The first and the last end between ticks, and come back in the other order.
    s.unschedule(&a, "a");
    s.unschedule(&c, "c");
    s.tick(kFrame);  // b2's clock starts
    // c comes back before a, yet a runs first in the last tick, so the place stems from the first
    // scheduling and not from this one.
    s.schedule(&c, "c", call("c"), 0.0f, false);
    s.schedule(&a, "a", call("a"), 0.0f, false);
    s.tick(kFrame);  // b2; the clocks of a and c start
    s.tick(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "b2", "a", "b2", "c"}));
}

// The lower priority number runs first although it was scheduled later. In the first tick both
// updates run while the timer merely starts its clock, so "timer" appears once, at the end of the
// second.
TEST(Scheduler, UpdatesRunBeforeTimersByPriority) {
    Scheduler s;
    Recorder r;
    int a = 0, b = 0, c = 0;
    s.schedule(&a, "timer", r.make("timer"), 0.0f, false);
    s.scheduleUpdate(&b, 1, r.make("particles"), false);
    s.scheduleUpdate(&c, 0, r.make("actions"), false);
    s.tick(kFrame);
    s.tick(kFrame);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"actions", "particles", "actions", "particles", "timer"}));
}

TEST(Scheduler, PausedTargetsWaitAndKeepTheirClock) {
    Scheduler s;
    Recorder r;
    int target = 0;
    s.schedule(&target, "t", r.make("t"), 0.1f, true);
    // The target was scheduled as paused, so this tick does not even start its clock.
    s.tick(kFrame);
    EXPECT_TRUE(s.isTargetPaused(&target));
    s.resumeTarget(&target);
    s.tick(kFrame);  // first tick while running
    s.tick(kFrame);
    s.tick(kFrame);
    s.pauseTarget(&target);
    // A long tick while paused must not count. Two frames before it and two after make 4 / 32 =
    // 0.125, and the clock needs no second start after the pause.
    s.tick(1.0f);
    s.resumeTarget(&target);
    s.tick(kFrame);
    s.tick(kFrame);
    EXPECT_EQ(r.times, std::vector<float>{0.125f});
}

// b's callback ends a timer that already ran in this tick, its own, and one still to come. c must
// not run later in the same tick although its clock was ready, and the third tick must call
// nothing.
TEST(Scheduler, ATimerCanUnscheduleItselfAndOthersFromInsideItsCall) {
    Scheduler s;
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0;
    s.schedule(&a, "a", [&](float) { calls.push_back("a"); }, 0.0f, false);
    s.schedule(&b, "b", [&](float) {
        calls.push_back("b");
        s.unschedule(&b, "b");
        s.unschedule(&a, "a");
        s.unscheduleAllForTarget(&c);
    }, 0.0f, false);
    s.schedule(&c, "c", [&](float) { calls.push_back("c"); }, 0.0f, false);
    s.tick(kFrame);
    s.tick(kFrame);
    s.tick(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(s.isScheduled(&a, "a"));
    EXPECT_FALSE(s.isScheduled(&b, "b"));
}

// A new timer is not picked up by the tick that is under way. Scheduled in the second tick,
// "later" and "b" start their clocks in the third and fire in the fourth.
TEST(Scheduler, WhatIsScheduledDuringATickFirstTicksAtTheNext) {
    Scheduler s;
    std::vector<std::string> calls;
    int a = 0, b = 0;
    s.schedule(&a, "a", [&](float) {
        calls.push_back("a");
        s.schedule(&a, "later", [&](float) { calls.push_back("later"); }, 0.0f, false);
        s.schedule(&b, "b", [&](float) { calls.push_back("b"); }, 0.0f, false);
        s.unschedule(&a, "a");
    }, 0.0f, false);
    s.tick(kFrame);
    s.tick(kFrame);  // a fires, schedules the others
    s.tick(kFrame);  // their clocks start
    s.tick(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "later", "b"}));

    // So with updates, even one that would run after the update that schedules it.
    calls.clear();
    int c = 0, d = 0;
    s.scheduleUpdate(&c, 0, [&](float) {
        calls.push_back("c");
        // Runs in every tick, so in the second one d is scheduled again just before its turn. It
        // still runs then: scheduling an existing update anew does not hold it back.
        s.scheduleUpdate(&d, 1, [&](float) { calls.push_back("d"); }, false);
    }, false);
    // The timers from the first half are still active and would otherwise add their names to the
    // list.
    s.unscheduleAllForTarget(&a);
    s.unscheduleAllForTarget(&b);
    s.tick(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"c"}));
    s.tick(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "c", "d"}));
}

// A new object can be given the address of a destroyed one, so dropping a target must leave no
// state behind. If a2 took over the running clock of "a", it would fire in both of the last two
// ticks and not just in the last.
TEST(Scheduler, ATargetDroppedAndMadeAgainAtTheSameAddressStartsAfresh) {
    Scheduler s;
    std::vector<std::string> calls;
    int a = 0, b = 0;
    s.schedule(&a, "a", [&](float) { calls.push_back("a"); }, 0.0f, false);
    s.schedule(&b, "b", [&](float) {
        calls.push_back("b");
        s.unscheduleAllForTarget(&a);
        s.schedule(&a, "a2", [&](float) { calls.push_back("a2"); }, 0.0f, false);
    }, 0.0f, false);
    s.tick(kFrame);
    s.tick(kFrame);
    // Without this, b would drop and schedule a2 again in the following ticks, and its clock would
    // keep starting over.
    s.unschedule(&b, "b");
    s.tick(kFrame);
    s.tick(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a2"}));
}

TEST(Scheduler, SchedulingAKeyAgainReplacesItsCallbackAndIntervalAndKeepsItsClock) {
    Scheduler s;
    Recorder r;
    int target = 0;
    s.schedule(&target, "t", r.make("old"), 0.0f, false);
    s.tick(kFrame);  // starts the clock
    s.tick(kFrame);
    // The clock keeps running, so both ticks below count and give 2 * kFrame at the second. A
    // restarted clock would have counted one frame by then, and "new" would be missing.
    s.schedule(&target, "t", r.make("new"), 2 * kFrame, false);
    s.tick(kFrame);
    s.tick(kFrame);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"old", "new"}));
    EXPECT_EQ(r.times, (std::vector<float>{kFrame, 2 * kFrame}));

    // From inside its own call: the running callback finishes, the new one runs next time.
    std::vector<std::string> calls;
    std::string captured = "first";
    s.schedule(&target, "t", [&, captured](float) {
        s.schedule(&target, "t", [&](float) { calls.push_back("second"); }, 0.0f, false);
        // Reads its captured string after its own entry has been replaced, so the scheduler must
        // keep the running callback, captures included, until it returns.
        calls.push_back(captured);
    }, 0.0f, false);
    s.tick(kFrame);
    s.tick(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

// Calling an empty std::function throws, so it must not be stored. Two ticks are needed: an update
// would run in the first, a timer no earlier than the second.
TEST(Scheduler, NoCallbackIsRefused) {
    Scheduler s;
    int target = 0;
    s.schedule(&target, "t", nullptr, 0.0f, false);
    s.scheduleUpdate(&target, 0, nullptr, false);
    EXPECT_FALSE(s.isScheduled(&target, "t"));
    EXPECT_NO_THROW(s.tick(kFrame));
    EXPECT_NO_THROW(s.tick(kFrame));
}

}  // namespace
