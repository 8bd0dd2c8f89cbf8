/*
 * Collects mouse and finger events between passes and delivers them to views as touch phases.
 * handleEvent() only updates records, one for each held finger or button. deliver() then gives new
 * touches a view, sorts the changes into lists by phase, and sends began, moved, ended and
 * cancelled in that order. Records with an end are erased last, so a press and release within one
 * pass still gives both phases.
 */
#include "platform/ui/TouchTracker.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Screen.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace ui {

namespace {

// The mouse's key can't clash with a finger's, as finger events bearing SDL_MOUSE_TOUCHID, which
// is also -1, are refused.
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
            else finish({kMouseKey, 0}, mousePoint_, TouchPhase::Ended);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            mousePoint_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            // With no button held there is no record to move, and only mousePoint_ changes.
            move({kMouseKey, 0}, mousePoint_);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            const Key key{e.tfinger.touchId, e.tfinger.fingerId};
            const Point p = screen.pointFromNormalized(e.tfinger.x, e.tfinger.y);
            if (e.type == SDL_FINGERDOWN) begin(key, p, now);
            else if (e.type == SDL_FINGERMOTION) move(key, p);
            else finish(key, p, TouchPhase::Ended);
            return true;
        }
        default:
            return false;
    }
}

void TouchTracker::begin(Key key, Point location, double now) {
    if (records_.count(key)) return;  // a second press of a held touch
    Record r;
    r.touch = std::make_shared<Touch>(nextSerial_++, location, now, tapCountAt(location, now));
    r.location = location;
    records_.emplace(key, std::move(r));
}

void TouchTracker::move(Key key, Point location) {
    const auto it = records_.find(key);
    // Once a touch has an end, its location and phase stay fixed until they are delivered.
    if (it == records_.end() || it->second.end) return;
    it->second.location = location;
    it->second.moved = true;
}

void TouchTracker::finish(Key key, Point location, TouchPhase phase) {
    const auto it = records_.find(key);
    if (it == records_.end() || it->second.end) return;
    it->second.location = location;
    it->second.end = phase;
}

int TouchTracker::tapCountAt(Point location, double now) const {
    const bool near = std::hypot(location.x - lastTapPoint_.x, location.y - lastTapPoint_.y) <= kTapDistance;
    // After a single tap at 10.0, a press at 10.2 within 20 points counts as 2, while one at 10.5
    // starts again at 1. A negative lastTapTime_ means there was no tap yet.
    return lastTapTime_ >= 0.0 && now - lastTapTime_ <= kTapInterval && near ? lastTapCount_ + 1 : 1;
}

void TouchTracker::assignViews(Window* window) {
    std::vector<Record*> fresh;
    for (auto& [key, r] : records_) {
        if (r.isNew) fresh.push_back(&r);
    }
    // The map is ordered by key, not by time. Sorting by serial lets the earliest press claim a
    // view that takes a single touch.
    std::sort(fresh.begin(), fresh.end(), [](auto* a, auto* b) { return a->touch->serial() < b->touch->serial(); });
    for (Record* r : fresh) {
        View* hit = window ? window->hitTest(r->touch->windowLocation(), nullptr) : nullptr;
        // Touches that end in this pass still hold their view here, since their records are erased
        // later. New touches not yet assigned have no view and block nothing.
        const bool busy = hit && !hit->multipleTouchEnabled() &&
                          std::any_of(records_.begin(), records_.end(), [&](const auto& kv) {
                              return &kv.second != r && !kv.second.dropped && kv.second.touch->view() == hit;
                          });
        auto held = ObjectCast<View>(hit);
        // A dropped record stays until its finger lifts, so the finger's later moves can't start a
        // touch halfway.
        r->dropped = !held || busy;
        if (!r->dropped) r->touch->setView(held);
    }
}

std::vector<std::shared_ptr<Touch>> TouchTracker::touchesWhere(bool (*pick)(const Record&)) const {
    std::vector<std::shared_ptr<Touch>> list;
    for (const auto& [key, r] : records_) {
        if (!r.dropped && pick(r)) list.push_back(r.touch);
    }
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->serial() < b->serial(); });
    return list;
}

void TouchTracker::send(TouchPhase phase, const std::vector<std::shared_ptr<Touch>>& touches, const Event& event) {
    // One set per view, the views in the order of their first touch.
    std::vector<std::pair<std::shared_ptr<View>, TouchSet>> sets;
    for (const auto& t : touches) {
        // The sets hold the views by shared pointer, so a handler that removes a view can't
        // destroy it before its turn. A touch whose view is gone is skipped.
        auto view = ObjectCast<View>(t->view());
        if (!view) continue;
        t->setPhase(phase);
        auto it = std::find_if(sets.begin(), sets.end(), [&](const auto& s) { return s.first == view; });
        if (it == sets.end()) it = sets.insert(sets.end(), {view, TouchSet()});
        it->second.addObject(t);
    }
    for (auto& [view, set] : sets) SendPhase(*view, phase, set, event);
}

void TouchTracker::deliver(Window* window, double now) {
    if (records_.empty()) return;
    assignViews(window);
    // The lists are taken before the flags are cleared below, and one touch may be in several,
    // such as began and moved.
    const auto began = touchesWhere([](const Record& r) { return r.isNew; });
    const auto moved = touchesWhere([](const Record& r) { return r.moved && !r.end; });
    const auto ended = touchesWhere([](const Record& r) { return r.end == TouchPhase::Ended; });
    const auto cancelled = touchesWhere([](const Record& r) { return r.end == TouchPhase::Cancelled; });
    TouchSet all;
    for (const auto* list : {&began, &moved, &ended, &cancelled}) {
        for (const auto& t : *list) all.addObject(t);
    }
    const Event event(now, all);
    // Began goes out before the locations are updated: a press at x = 10 dragged to 14 within one
    // pass reports began at 10, then moved at 14 with 10 as the previous location.
    send(TouchPhase::Began, began, event);
    for (auto& [key, r] : records_) {
        if (r.moved || r.end) r.touch->moveTo(r.location, now);
        r.isNew = r.moved = false;
    }
    send(TouchPhase::Moved, moved, event);
    send(TouchPhase::Ended, ended, event);
    send(TouchPhase::Cancelled, cancelled, event);
    // Only ended touches that had a view count towards the next tap; cancelled and dropped ones
    // don't.
    for (const auto& t : ended) {
        lastTapPoint_ = t->windowLocation();
        lastTapTime_ = now;
        lastTapCount_ = t->tapCount();
    }
    std::erase_if(records_, [](const auto& kv) { return kv.second.end.has_value(); });
}

void TouchTracker::cancelAll(Window* window, double now) {
    for (auto& [key, r] : records_) {
        // Touches already released keep their ended phase.
        if (!r.end) r.end = TouchPhase::Cancelled;
    }
    deliver(window, now);
}

// Forgets held touches without telling their views, and starts the serials and tap history afresh.
void TouchTracker::reset() { *this = TouchTracker(); }

}  // namespace ui
