#pragma once
// A callback on the display's refreshes, where the renderer presents with vsync: fires at
// every frameInterval-th refresh. The run loop holds it until it is invalidated.

#include <functional>
#include <memory>

namespace ui {

class DisplayLink : public std::enable_shared_from_this<DisplayLink> {
public:
    using Callback = std::function<void(DisplayLink&)>;

    // Nothing where the display has no refresh to follow (RunLoop::displayRefreshAvailable).
    static std::shared_ptr<DisplayLink> displayLinkWithCallback(Callback callback);

    explicit DisplayLink(Callback callback);

    // Adds it to the main run loop.
    void addToRunLoop();
    void invalidate() { valid_ = false; }
    bool isValid() const { return valid_; }
    bool isPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    int frameInterval() const { return frameInterval_; }
    // Values below 1 are taken as 1.
    void setFrameInterval(int interval) { frameInterval_ = interval < 1 ? 1 : interval; }
    // The time of the refresh it last fired on.
    double timestamp() const { return timestamp_; }

    void refresh(double now);

private:
    Callback callback_;
    int frameInterval_ = 1;
    int refreshes_ = 0;
    double timestamp_ = 0.0;
    bool valid_ = true;
    bool paused_ = false;
};

}  // namespace ui
