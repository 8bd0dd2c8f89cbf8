/*
 * Collects input as records and turns them into view callbacks in a later pass. handleEvent maps
 * an SDL event to begin, move or finish, which edit records_ and call no view. deliver then works
 * in rounds until nothing is pending: it picks one record per key, finds views for the new ones,
 * sends began, moved, ended and cancelled in that order, and erases what has ended.
 */
#include "platform/ui/TouchTracker.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Screen.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace ui {

namespace {

// Equal to SDL_MOUSE_TOUCHID; finger events with that id are turned away before a key is made, so
// no finger shares the mouse's key.
constexpr std::int64_t kMouseKey = -1;
constexpr double kTapInterval = 0.35;
constexpr float kTapDistance = 20.0f;

void SendPhase(View& view, TouchPhase phase, const TouchSet& set, const Event& event) {
    switch (phase) {
        case TouchPhase::Began: view.touchesBegan(set, &event); break;
        case TouchPhase::Moved: view.touchesMoved(set, &event); break;
        case TouchPhase::Ended: view.touchesEnded(set, &event); break;
        case TouchPhase::Cancelled: view.touchesCancelled(set, &event); break;
        case TouchPhase::Stationary: break;
    }
}

}  // namespace

bool TouchTracker::handleEvent(const SDL_Event& e, double now) {
    Screen& screen = Screen::mainScreen();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            mousePoint_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            if (e.type == SDL_MOUSEBUTTONDOWN) begin({kMouseKey, 0}, mousePoint_, now);
            else finish({kMouseKey, 0}, mousePoint_, TouchPhase::Ended, now);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            mousePoint_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            move({kMouseKey, 0}, mousePoint_);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            const Key key{e.tfinger.touchId, e.tfinger.fingerId};
            // SDL reports fingers as fractions of the window, so they need converting; mouse
            // positions are used as they come.
            const Point p = screen.pointFromNormalized(e.tfinger.x, e.tfinger.y);
            if (e.type == SDL_FINGERDOWN) begin(key, p, now);
            else if (e.type == SDL_FINGERMOTION) move(key, p);
            else finish(key, p, TouchPhase::Ended, now);
            return true;
        }
        default:
            return false;
    }
}

TouchTracker::Record* TouchTracker::live(Key key) {
    // A key can have several records in one pass: down, up, down leaves an ended one and a live
    // one. begin ends a live record before adding another, so only the newest can be live and the
    // first match from the back decides.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        if (it->key == key) return it->end ? nullptr : &*it;
    }
    return nullptr;
}

void TouchTracker::begin(Key key, Point location, double now) {
    // Ends at its last known location, not the new one, and before tapCountAt runs below, so this
    // end counts as the previous tap.
    if (Record* held = live(key)) finish(key, held->location, TouchPhase::Ended, now);  // its release was lost
    Record r;
    r.key = key;
    r.touch = std::make_shared<Touch>(nextSerial_++, location, now, tapCountAt(location, now));
    r.location = location;
    records_.push_back(std::move(r));
}

void TouchTracker::move(Key key, Point location) {
    Record* r = live(key);
    if (!r) return;
    r->location = location;
    r->moved = true;
}

void TouchTracker::finish(Key key, Point location, TouchPhase phase, double now) {
    Record* r = live(key);
    if (!r) return;
    r->location = location;
    r->end = phase;
    if (phase != TouchPhase::Ended) return;
    lastTapPoint_ = location;
    lastTapTime_ = now;
    lastTapCount_ = r->touch->tapCount();
}

int TouchTracker::tapCountAt(Point location, double now) const {
    const bool near = std::hypot(location.x - lastTapPoint_.x, location.y - lastTapPoint_.y) <= kTapDistance;
    // A negative lastTapTime_ means no tap yet. Time runs from the last release to this press:
    // after a single tap released at 1.0, a press nearby at 1.3 counts 2, one at 1.4 counts 1.
    return lastTapTime_ >= 0.0 && now - lastTapTime_ <= kTapInterval && near ? lastTapCount_ + 1 : 1;
}

std::vector<TouchTracker::Record*> TouchTracker::round() {
    std::vector<Record*> first;
    // Records are in order of beginning, so the first one met for a key is its oldest. The
    // pointers lead into records_ and hold only until it grows or is erased from; deliver erases
    // after the round is over.
    for (Record& r : records_) {
        const bool earlier = std::any_of(first.begin(), first.end(), [&](const Record* f) { return f->key == r.key; });
        if (!earlier) first.push_back(&r);
    }
    return first;
}

void TouchTracker::assignViews(Window* window, const std::vector<Record*>& records) {
    for (Record* r : records) {
        r->deferred = false;
        if (!r->isNew) continue;
        View* hit = window ? window->hitTest(r->touch->windowLocation(), nullptr) : nullptr;
        const Record* holder = nullptr;
        if (hit && !hit->multipleTouchEnabled()) {
            // Looks at all records, including those given a view earlier in this loop: when two
            // fingers land together on a single-touch view, the first takes it and the second
            // finds it held.
            for (const Record& other : records_) {
                if (&other != r && !other.dropped && other.touch->view() == hit) holder = &other;
            }
        }
        // A touch that ends in this round frees the view for the next.
        r->deferred = holder && holder->end;
        // If finger A lifts as finger B lands on its view, B is deferred and tried again next
        // round. If A stays down, B is dropped for good, as is a touch that hits no view.
        auto held = ObjectCast<View>(hit);
        r->dropped = !r->deferred && (!held || holder);
        if (!r->dropped && !r->deferred) r->touch->setView(held);
    }
}

void TouchTracker::send(TouchPhase phase, const std::vector<std::shared_ptr<Touch>>& touches, const Event& event) {
    // One set per view, the views in the order of their first touch.
    std::vector<std::pair<std::shared_ptr<View>, TouchSet>> sets;
    for (const auto& t : touches) {
        auto view = ObjectCast<View>(t->view());
        // Touch refers to its view weakly, so the view may have gone since the touch was assigned;
        // the touch then gets no callback.
        if (!view) continue;
        t->setPhase(phase);
        auto it = std::find_if(sets.begin(), sets.end(), [&](const auto& s) { return s.first == view; });
        if (it == sets.end()) it = sets.insert(sets.end(), {view, TouchSet()});
        it->second.addObject(t);
    }
    // The sets are complete before the first callback and hold their views strongly, so a view
    // removed by a callback lives until the loop ends.
    for (auto& [view, set] : sets) SendPhase(*view, phase, set, event);
}

void TouchTracker::deliverRound(Window* window, const std::vector<Record*>& records, double now) {
    assignViews(window, records);
    const auto where = [&](auto pick) {
        std::vector<std::shared_ptr<Touch>> list;
        for (const Record* r : records) {
            if (!r->dropped && !r->deferred && pick(*r)) list.push_back(r->touch);
        }
        return list;
    };
    // All four lists are taken before the flags are cleared below. A touch pressed, moved and
    // released in one pass is in three of them.
    const auto began = where([](const Record& r) { return r.isNew; });
    const auto moved = where([](const Record& r) { return r.moved; });
    const auto ended = where([](const Record& r) { return r.end == TouchPhase::Ended; });
    const auto cancelled = where([](const Record& r) { return r.end == TouchPhase::Cancelled; });
    TouchSet all;
    for (const auto* list : {&began, &moved, &ended, &cancelled}) {
        for (const auto& t : *list) all.addObject(t);
    }
    const Event event(now, all);
    send(TouchPhase::Began, began, event);
    for (Record* r : records) {
        // A deferred touch keeps its flags for the next round. Dropped ones do go on, and clearing
        // isNew keeps them from being hit-tested again.
        if (r->deferred) continue;
        // Waits until began has gone out, so that those callbacks still see where the touch
        // started.
        if (r->moved || r->end) r->touch->moveTo(r->location, now);
        r->isNew = r->moved = false;
    }
    send(TouchPhase::Moved, moved, event);
    send(TouchPhase::Ended, ended, event);
    send(TouchPhase::Cancelled, cancelled, event);
}

bool TouchTracker::deliver(Window* window, double now) {
    const auto pending = [this] {
        return std::any_of(records_.begin(), records_.end(), [](const Record& r) { return r.isNew || r.moved || r.end; });
    };
    const bool any = pending();
    // Each round takes one touch per key, so that a key's next touch begins after the last one ended.
    while (pending()) {
        deliverRound(window, round(), now);
        // A record that has ended but is still new was deferred and must stay. The holder it waits
        // for goes out in this same round and is erased here, so the loop comes to an end.
        std::erase_if(records_, [](const Record& r) { return r.end.has_value() && !r.isNew; });
    }
    return any;
}

void TouchTracker::cancelAll(Window* window, double now) {
    for (Record& r : records_) {
        // Set directly rather than through finish, so a cancelled touch leaves the tap history
        // alone. A touch already ended keeps its own phase.
        if (!r.end) r.end = TouchPhase::Cancelled;
    }
    deliver(window, now);
}

// Unlike cancelAll, tells no view; serial numbers, tap history and the mouse point start over as
// well.
void TouchTracker::reset() { *this = TouchTracker(); }

}  // namespace ui
