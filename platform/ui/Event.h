#pragma once
// The event that carries a pass's touches to the views.

#include "platform/ui/Touch.h"

namespace ui {

class Event {
public:
    Event(double timestamp, TouchSet allTouches) : timestamp_(timestamp), allTouches_(std::move(allTouches)) {}

    double timestamp() const { return timestamp_; }
    // Every touch that changed in this pass.
    const TouchSet& allTouches() const { return allTouches_; }

private:
    double timestamp_;
    TouchSet allTouches_;
};

}  // namespace ui
