#pragma once
// The application and its loop. One thread; each pass pumps SDL's events (life-cycle events
// to the delegate, input to touches), delivers the pass's touches, fires the due timers and,
// where the renderer has vsync, the display links, then composites the key window and
// presents. Between passes it sleeps until the next event or timer.
//
// SDL events to the delegate: focus lost or gained: resign or become active; minimised or
// restored: enter background or foreground; window closed or quit (SIGINT and SIGTERM arrive
// as quit): terminate, then the loop ends; low memory: memory warning; a jump of the wall
// clock against the monotonic clock: significant time change.

#include <memory>

#include <SDL.h>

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
    // One pass; with wait, first sleeps until an event or the next timer is due.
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
    void waitForEvent();

    std::shared_ptr<ApplicationDelegate> delegate_;
    TouchTracker touches_;
    bool active_ = false;
    bool background_ = false;
    bool terminated_ = false;
    double clockDrift_ = 0.0;
    bool driftKnown_ = false;
};

// Makes the delegate from its class name, launches and runs the loop; the exit status, 1
// when the delegate class is unknown or there is no video. The principal class must be
// nullptr or "Application".
int ApplicationMain(int argc, char* argv[], const char* principalClassName, const char* delegateClassName);

}  // namespace ui
