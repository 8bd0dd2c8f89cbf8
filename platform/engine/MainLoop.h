#pragma once
// The director's frame loops on the main run loop: a repeating timer, or a display link.

#include <functional>
#include <memory>

#include "platform/engine/Director.h"

namespace engine {

class MainLoop {
public:
    virtual ~MainLoop() = default;
    // A loop that calls frame() at the interval; nullptr for a display link where the
    // display has no refresh to follow.
    static std::unique_ptr<MainLoop> make(DirectorType type, double interval, std::function<void()> frame);
    // Whether the kind can run here.
    static bool isAvailable(DirectorType type);

    // Calls frame() at the new interval from now on; may be called from inside frame().
    virtual void setInterval(double interval) = 0;
    // A loop may also be destroyed from inside its own frame().
};

}  // namespace engine
