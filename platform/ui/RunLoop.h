#pragma once
// The main run loop's timers and display links, fired by the application once per pass.

#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/DisplayLink.h"
#include "platform/ui/Timer.h"

namespace ui {

class RunLoop {
public:
    static RunLoop& main();

    void addTimer(std::shared_ptr<Timer> timer);
    void addDisplayLink(std::shared_ptr<DisplayLink> link);

    // Fires every timer due at now, in the order they were added; drops invalidated ones.
    void fireTimers(double now);
    // A display refresh, when one is due: fires the display links whose frame interval has
    // come round. Refreshes come at most once a refresh period, even where presenting does
    // not wait for the display; under a manual clock every call is one.
    void fireDisplayRefresh(double now);

    // The earliest fire date of the valid timers, and of the next refresh while display
    // links run; nothing when there is none.
    std::optional<double> nextFireDate() const;
    bool hasActiveDisplayLinks() const;

    // Whether the renderer presents with vsync, so that display links can follow it.
    bool displayRefreshAvailable() const;
    // Tests: present refreshes as if there were vsync (or not); nothing: ask the screen.
    void setDisplayRefreshOverride(std::optional<bool> available) { refreshOverride_ = available; }

    // Drops every timer and display link.
    void removeAll();

private:
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<DisplayLink>> links_;
    std::optional<bool> refreshOverride_;
    std::optional<double> nextRefresh_;
};

}  // namespace ui
