#pragma once
// Turns SDL's mouse and finger events into touches and delivers them. The left mouse button
// is one touch, each finger another; the mouse that SDL makes of a finger and the finger it
// makes of the mouse are ignored, so that each is reported once. The touches of one pass that
// share a phase form one set per view; a touch goes to the front-most view under it where it
// began that takes touches, and stays with that view. A view without multiple touches takes
// one touch at a time: further touches on it are dropped.
//
// A touch keeps its phases in order even when they all arrive within one pass: a move is
// delivered before the end that follows it, and a press of a button or finger whose touch has
// ended (or is still down: its release was lost, so it ends first) begins a new touch after
// the old one's end.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <SDL_events.h>

#include "platform/ui/Event.h"
#include "platform/ui/Touch.h"

namespace ui {

class View;
class Window;

class TouchTracker {
public:
    // Takes a mouse or finger event; false when it is none (or one of SDL's duplicates).
    bool handleEvent(const SDL_Event& event, double now);
    // Delivers this pass's changes to the views of the window; whether there were any.
    bool deliver(Window* window, double now);
    // Ends every touch as cancelled, delivered at once.
    void cancelAll(Window* window, double now);
    void reset();

    // The interface point of the mouse, as last seen.
    Point mousePoint() const { return mousePoint_; }

private:
    using Key = std::pair<std::int64_t, std::int64_t>;
    struct Record {
        Key key;
        std::shared_ptr<Touch> touch;
        Point location;
        bool isNew = true;
        bool moved = false;
        std::optional<TouchPhase> end;
        bool dropped = false;
        bool deferred = false;  // to the next round, when the view it needs is freed
    };

    void begin(Key key, Point location, double now);
    void move(Key key, Point location);
    void finish(Key key, Point location, TouchPhase phase, double now);
    // The touch of the key not yet ended, if any.
    Record* live(Key key);
    // The records whose phases go out in this round: each key's earliest.
    std::vector<Record*> round();
    void deliverRound(Window* window, const std::vector<Record*>& records, double now);
    void assignViews(Window* window, const std::vector<Record*>& records);
    void send(TouchPhase phase, const std::vector<std::shared_ptr<Touch>>& touches, const Event& event);
    int tapCountAt(Point location, double now) const;

    std::vector<Record> records_;  // in the order the touches began
    std::uint64_t nextSerial_ = 1;
    Point mousePoint_;
    Point lastTapPoint_;
    double lastTapTime_ = -1.0;
    int lastTapCount_ = 0;
};

}  // namespace ui
