#pragma once
// Touches and touch sets. A touch is one finger, or the mouse's left button; it keeps its
// identity from began to ended or cancelled. A set lists its touches in a fixed order: the
// order in which the touches began.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/Geometry.h"

namespace ui {

class View;
class Window;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

class Touch {
public:
    Touch(std::uint64_t serial, Point location, double timestamp, int tapCount);

    TouchPhase phase() const { return phase_; }
    double timestamp() const { return timestamp_; }
    int tapCount() const { return tapCount_; }

    // The location in the view's coordinates; with no view, in the window's.
    Point locationInView(const View* view) const;
    Point previousLocationInView(const View* view) const;

    // The view the touch began in, to which all its phases go.
    View* view() const { return view_.lock().get(); }

    std::uint64_t serial() const { return serial_; }

    // Set by the application as events arrive.
    void setPhase(TouchPhase phase) { phase_ = phase; }
    void moveTo(Point location, double timestamp);
    void setView(const std::shared_ptr<View>& view) { view_ = view; }
    Point windowLocation() const { return location_; }

private:
    std::uint64_t serial_;
    TouchPhase phase_ = TouchPhase::Began;
    Point location_;
    Point previous_;
    double timestamp_;
    int tapCount_;
    std::weak_ptr<View> view_;
};

class TouchSet {
public:
    TouchSet() = default;
    explicit TouchSet(std::vector<std::shared_ptr<Touch>> touches);

    // Every touch in the set's listing order, fixed for the set.
    const std::vector<std::shared_ptr<Touch>>& allObjects() const { return touches_; }
    std::size_t count() const { return touches_.size(); }
    // The first of the listing; nullptr when empty.
    Touch* anyObject() const { return touches_.empty() ? nullptr : touches_.front().get(); }
    bool containsObject(const Touch* touch) const;

    // Keeps the listing order by the touches' serial numbers.
    void addObject(std::shared_ptr<Touch> touch);

    auto begin() const { return touches_.begin(); }
    auto end() const { return touches_.end(); }

private:
    std::vector<std::shared_ptr<Touch>> touches_;
};

}  // namespace ui
