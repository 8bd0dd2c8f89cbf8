#pragma once
// Hands every touch phase, as the set of touches in that phase, to the all-touches delegates
// by priority (lower first; equal priorities in order of adding). A delegate added or
// removed while a phase is being handed out takes part from the next phase on. The
// dispatcher does not own its delegates: one that is destroyed leaves it.

#include <vector>

namespace ui {
class Event;
class TouchSet;
}  // namespace ui

namespace engine {

class TouchDispatcher;

class StandardTouchDelegate {
public:
    StandardTouchDelegate() = default;
    StandardTouchDelegate(const StandardTouchDelegate&) = delete;
    StandardTouchDelegate& operator=(const StandardTouchDelegate&) = delete;
    virtual ~StandardTouchDelegate();
    virtual void touchesBegan(const ui::TouchSet&, const ui::Event*) {}
    virtual void touchesMoved(const ui::TouchSet&, const ui::Event*) {}
    virtual void touchesEnded(const ui::TouchSet&, const ui::Event*) {}
    virtual void touchesCancelled(const ui::TouchSet&, const ui::Event*) {}

private:
    friend class TouchDispatcher;
    // The dispatcher it is in, if any.
    TouchDispatcher* dispatcher_ = nullptr;
};

class TouchDispatcher {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    TouchDispatcher() = default;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;
    ~TouchDispatcher();

    // A delegate already added keeps its place; one in another dispatcher moves here.
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    void removeDelegate(StandardTouchDelegate* delegate);
    void removeAllDelegates();
    bool contains(const StandardTouchDelegate* delegate) const;

    void dispatch(Phase phase, const ui::TouchSet& touches, const ui::Event* event);

private:
    struct Entry {
        StandardTouchDelegate* delegate;
        int priority;
    };
    std::vector<Entry> delegates_;
};

}  // namespace engine
