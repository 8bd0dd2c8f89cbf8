/*
 * Runs per-frame updates and keyed interval timers for targets known only by address. schedule()
 * and scheduleUpdate() file callbacks under the target's Record, and tick() runs the updates by
 * ascending priority, then the timers record by record. Callbacks may schedule, unschedule or
 * pause while a tick runs, so removal during a tick only clears alive flags, and the entries stay
 * in place until collectGarbage() clears them at its end. A Record outlives its last timer,
 * keeping its pause state and order, until unscheduleAllForTarget() drops it.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>

#include "platform/foundation/DebugCheck.h"

namespace engine {

struct Scheduler::Timer {
    std::string key;
    // Shared, so that a callback that schedules its own key again runs to its end.
    std::shared_ptr<Callback> callback;
    float interval = 0.0f;
    float elapsed = 0.0f;
    // The first tick that reaches a timer only sets this; time counts from the next one.
    bool started = false;
    bool alive = true;
    // The serial of the tick that was running when the timer was scheduled, 0 outside one;
    // runTimers() passes over the timer during that tick.
    std::uint64_t scheduledInTick = 0;
};

struct Scheduler::Update {
    Record* record = nullptr;
    int priority = 0;
    Callback callback;
    bool alive = true;
};

struct Scheduler::Record {
    const void* target = nullptr;
    bool paused = false;
    bool alive = true;
    bool retired = false;
    bool linked = false;
    // Its place in the list of records with timers, kept when it leaves and comes back.
    std::uint64_t order = 0;
    Record* prev = nullptr;
    Record* next = nullptr;
    // Held in place: the frame walk reads them in a row.
    std::vector<Timer> timers;
    // Not owned: updates_ or pendingUpdates_ holds it. Null again once unscheduled, though the
    // dead Update may still wait there.
    Update* update = nullptr;

    // Passes over dead timers, so a key unscheduled during a tick can be scheduled afresh beside
    // its dead entry. The pointer lasts until timers next grows or is tidied.
    Timer* findTimer(const std::string& key) {
        for (auto& t : timers) {
            if (t.alive && t.key == key) return &t;
        }
        return nullptr;
    }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// paused counts only when the record is created; an existing one keeps its own state.
Scheduler::Record& Scheduler::recordFor(const void* target, bool paused) {
    auto& slot = records_[target];
    if (!slot) {
        slot = std::make_unique<Record>();
        slot->target = target;
        slot->paused = paused;
    }
    return *slot;
}

Scheduler::Record* Scheduler::findRecord(const void* target) const {
    auto it = records_.find(target);
    return it == records_.end() ? nullptr : it->second.get();
}

void Scheduler::schedule(const void* target, const std::string& key, Callback callback, float interval,
                         bool paused) {
    if (!DEBUG_CHECK(callback, "a timer scheduled with no callback")) return;
    Record& record = recordFor(target, paused);
    auto shared = std::make_shared<Callback>(std::move(callback));
    if (Timer* existing = record.findTimer(key)) {
        existing->callback = std::move(shared);
        // The elapsed time stays: at 0.4 of an interval of 1, a new interval of 0.5 has 0.1 left
        // to run.
        existing->interval = interval;
        return;
    }
    Timer& timer = record.timers.emplace_back();
    timer.key = key;
    timer.callback = std::move(shared);
    timer.interval = interval;
    timer.scheduledInTick = ticking_ ? tickSerial_ : 0;
    if (!record.linked) link(record);
}

// Keeps the list ascending by order. With 1, 3 and 5 linked, a returning record of order 4 goes
// between 3 and 5; a new one has the highest order and goes last.
void Scheduler::link(Record& record) {
    if (record.order == 0) record.order = ++nextOrder_;
    Record* after = lastTimed_;
    while (after && after->order > record.order) after = after->prev;
    record.prev = after;
    record.next = after ? after->next : firstTimed_;
    (record.next ? record.next->prev : lastTimed_) = &record;
    (after ? after->next : firstTimed_) = &record;
    record.linked = true;
}

void Scheduler::unlink(Record& record) {
    (record.prev ? record.prev->next : firstTimed_) = record.next;
    (record.next ? record.next->prev : lastTimed_) = record.prev;
    // The walk in runTimers() follows next, so clearing it during a tick could end the walk early;
    // unlinking waits until the tick is over.
    record.prev = record.next = nullptr;
    record.linked = false;
}

void Scheduler::retire(Record& record) {
    // The walk of a tick keeps every record and timer it may still reach.
    if (!ticking_) {
        tidy(record);
    } else if (!record.retired) {
        record.retired = true;
        retired_.push_back(&record);
    }
}

void Scheduler::tidy(Record& record) {
    std::erase_if(record.timers, [](const Timer& t) { return !t.alive; });
    if (record.timers.empty() && record.linked) unlink(record);
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    Record* record = findRecord(target);
    if (!record) return;
    if (Timer* timer = record->findTimer(key)) {
        timer->alive = false;
        retire(*record);
    }
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    Record* record = findRecord(target);
    return record && record->findTimer(key);
}

void Scheduler::scheduleUpdate(const void* target, int priority, Callback callback, bool paused) {
    if (!DEBUG_CHECK(callback, "an update scheduled with no callback")) return;
    Record& record = recordFor(target, paused);
    // The first update stands: a repeated call changes neither its callback nor its priority.
    if (record.update) return;
    auto update = std::make_unique<Update>();
    update->record = &record;
    update->priority = priority;
    update->callback = std::move(callback);
    record.update = update.get();
    // Joins the others after the current tick, if any.
    pendingUpdates_.push_back(std::move(update));
    if (!ticking_) collectGarbage();
}

void Scheduler::unscheduleUpdate(const void* target) {
    Record* record = findRecord(target);
    if (!record || !record->update) return;
    record->update->alive = false;
    record->update = nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    auto it = records_.find(target);
    if (it == records_.end()) return;
    Record& record = *it->second;
    record.alive = false;
    for (auto& t : record.timers) t.alive = false;
    if (record.update) record.update->alive = false;
    record.update = nullptr;
    // A later object at the same address starts afresh.
    graveyard_.push_back(std::move(it->second));
    records_.erase(it);
    if (!ticking_) collectGarbage();
}

void Scheduler::pauseTarget(const void* target) {
    if (Record* r = findRecord(target)) r->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    if (Record* r = findRecord(target)) r->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    const Record* r = findRecord(target);
    return r && r->paused;
}

void Scheduler::tick(float dt) {
    ++tickSerial_;
    ticking_ = true;
    runUpdates(dt);
    runTimers(dt);
    ticking_ = false;
    collectGarbage();
}

void Scheduler::runUpdates(float dt) {
    // Updates scheduled meanwhile wait in pendingUpdates_.
    for (const auto& u : updates_) {
        if (u->alive && !u->record->paused) u->callback(dt);
    }
}

void Scheduler::runTimers(float dt) {
    // Records linked meanwhile have only timers scheduled in this tick.
    for (Record* next = firstTimed_; next;) {
        Record& record = *next;
        next = record.next;
        if (!record.alive || record.paused) continue;
        // The count is taken beforehand and timers are reached by index, since a callback may add
        // timers and move the vector's storage; t isn't used after the call for the same reason.
        const std::size_t timers = record.timers.size();
        for (std::size_t i = 0; i < timers && !record.paused; ++i) {
            Timer& t = record.timers[i];
            if (!t.alive || t.scheduledInTick == tickSerial_) continue;
            if (!t.started) {
                t.started = true;
                continue;
            }
            t.elapsed += dt;
            if (t.elapsed >= t.interval) {
                // The overshoot goes to the callback and isn't carried over: an interval of 0.5
                // with ticks of 0.2 fires at 0.6, then counts from 0 again.
                const float elapsed = t.elapsed;
                t.elapsed = 0.0f;
                const std::shared_ptr<Callback> callback = t.callback;
                (*callback)(elapsed);
            }
        }
    }
}

void Scheduler::collectGarbage() {
    std::erase_if(updates_, [](const auto& u) { return !u->alive; });
    if (!pendingUpdates_.empty()) {
        for (auto& u : pendingUpdates_) {
            if (!u->alive) continue;
            // An update goes after those of equal priority: a 1 joining 0, 1, 2 lands just before
            // the 2.
            auto at = std::upper_bound(updates_.begin(), updates_.end(), u->priority,
                                       [](int p, const auto& other) { return p < other->priority; });
            updates_.insert(at, std::move(u));
        }
        pendingUpdates_.clear();
    }
    // Comes before the graveyard is emptied, since retired_ may point to records that lie in it.
    for (Record* record : retired_) {
        record->retired = false;
        if (record->alive) tidy(*record);
    }
    retired_.clear();
    for (const auto& record : graveyard_) {
        if (record->linked) unlink(*record);
    }
    graveyard_.clear();
}

}  // namespace engine
