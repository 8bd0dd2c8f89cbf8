#pragma once
// Per-object timers and per-frame updates.
//
// A timer with an interval does nothing at its first tick but start its clock; afterwards it
// is called at most once a tick, as soon as the time accumulated since its last call reaches
// the interval, with that accumulated time; there is no catching up. Each tick runs the
// per-frame updates first (by priority, then in order of scheduling), then the timers object
// by object, in the order in which each object first scheduled one, and each object's timers
// in their own order. Timers and updates may be scheduled and unscheduled from inside any
// call; what is scheduled during a tick first ticks at the next one. A tick walks only the
// objects that have timers: unscheduled ones cost it nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // A timer under a key of the target's own; scheduling a key again gives it the new
    // callback and interval and keeps its clock. A target that does not exist yet on stage
    // schedules paused. No callback: refused.
    void schedule(const void* target, const std::string& key, Callback callback, float interval, bool paused);
    void unschedule(const void* target, const std::string& key);
    bool isScheduled(const void* target, const std::string& key) const;

    // One per-frame update per target, called every tick with the tick's time; lower
    // priorities run first. No callback: refused.
    void scheduleUpdate(const void* target, int priority, Callback callback, bool paused);
    void unscheduleUpdate(const void* target);

    // Drops every timer and the update of the target.
    void unscheduleAllForTarget(const void* target);

    // A paused target's timers and update are skipped; their clocks keep what they had.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    void tick(float dt);

private:
    struct Timer;
    struct Update;
    struct Record;

    Record& recordFor(const void* target, bool paused);
    Record* findRecord(const void* target) const;
    void runUpdates(float dt);
    void runTimers(float dt);
    void collectGarbage();
    // Records with timers form a list in the order each first scheduled one; the frame walks
    // only that list.
    void link(Record& record);
    void unlink(Record& record);
    // Drops the record's ended timers, and the record from the list once it has none; during a
    // tick, after it.
    void retire(Record& record);
    void tidy(Record& record);

    std::unordered_map<const void*, std::unique_ptr<Record>> records_;
    Record* firstTimed_ = nullptr;
    Record* lastTimed_ = nullptr;
    std::uint64_t nextOrder_ = 0;
    std::vector<Record*> retired_;
    std::vector<std::unique_ptr<Update>> updates_;
    std::vector<std::unique_ptr<Update>> pendingUpdates_;
    std::vector<std::unique_ptr<Record>> graveyard_;
    std::uint64_t tickSerial_ = 0;
    bool ticking_ = false;
};

}  // namespace engine
