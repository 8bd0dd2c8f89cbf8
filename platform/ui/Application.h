#pragma once
// The application and its loop. One thread; each pass pumps SDL's events (life-cycle events
// to the delegate, input to touches), delivers the pass's touches, fires the due timers and,
// where the renderer has vsync, the display links, then, when something shown changed or
// touches were delivered, composites the key window and presents. Between passes it waits
// for the next timer or frame, handling input as it arrives meanwhile.
//
// SDL events to the delegate: focus lost or gained: resign or become active; minimised or
// restored: enter background or foreground; window closed or quit (SIGINT and SIGTERM arrive
// as quit): terminate, then the loop ends; low memory: memory warning; a jump of the wall
// clock against the monotonic clock: significant time change.

#include <memory>

#include <SDL_events.h>

#include "platform/ui/ApplicationDelegate.h"
#include "platform/ui/TouchTracker.h"
#include "platform/ui/Window.h"

namespace ui {

class Application {
public:
    static Application& sharedApplication();

    ApplicationDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(std::shared_ptr<ApplicationDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<Window> keyWindow() const;

    // Tells the delegate that launching finished, then that the application is active.
    void launch();
    // Runs passes until terminated; the exit status.
    int run();
    // One pass; with wait, first waits until the next timer or frame is due, handling input
    // as it arrives meanwhile.
    void runPass(bool wait);
    // A life-cycle or input event (SDL's, or a test's).
    void handleEvent(const SDL_Event& event);

    void terminate();
    bool isTerminated() const { return terminated_; }
    bool isActive() const { return active_; }
    bool isInBackground() const { return background_; }

    // Draws the key window into the screen's renderer (not presented).
    void composite();

    // Back to the state before launch (tests).
    void reset();

private:
    Application() = default;
    void handleWindowEvent(const SDL_WindowEvent& event);
    void resignActive();
    void becomeActive();
    void enterBackground();
    void enterForeground();
    void memoryWarning();
    void checkTimeChange();
    void waitForEvents();
    // Handles the queued events and delivers their touches.
    void pumpEvents();
    // Composites and presents the key window if it changed.
    void display();

    std::shared_ptr<ApplicationDelegate> delegate_;
    TouchTracker touches_;
    bool active_ = false;
    bool background_ = false;
    bool terminated_ = false;
    double clockDrift_ = 0.0;
    bool driftKnown_ = false;
    bool touchesDelivered_ = false;  // since the last display
    int presentedWidth_ = 0, presentedHeight_ = 0;
};

// Makes the delegate from its class name, launches and runs the loop; the exit status, 1
// when the delegate class is unknown or there is no video. The principal class must be
// nullptr or "Application".
int ApplicationMain(int argc, char* argv[], const char* principalClassName, const char* delegateClassName);

}  // namespace ui
