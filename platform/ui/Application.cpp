/*
 * Runs the main loop and turns SDL events into delegate calls, touches and scrolling. Each event
 * goes to the touch tracker first; what it declines becomes a life-cycle change or a wheel scroll.
 * Events can be pumped at three points of a pass: while waiting, at its start and just before
 * presenting, so handlers may run inside display(). The flags terminated_, active_ and background_
 * guard the transitions, so a repeated event does not notify the delegate twice.
 */
#include "platform/ui/Application.h"

#include <cmath>
#include <string_view>

#include "platform/foundation/Log.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Clock.h"
#include "platform/ui/MemoryWarning.h"
#include "platform/ui/RunLoop.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowRegistry.h"

namespace ui {

namespace {

constexpr double kTimeJump = 1.0;       // seconds the wall clock may drift in one pass
constexpr double kLongestSleep = 0.25;  // seconds between passes when nothing is due
constexpr float kWheelStep = 40.0f;     // points per wheel notch

}  // namespace

Application& Application::sharedApplication() {
    // Never deleted, so what it holds is released by reset(), not at exit.
    static Application* app = new Application;
    return *app;
}

std::shared_ptr<Window> Application::keyWindow() const { return KeyWindow(); }

void Application::launch() {
    if (delegate_) delegate_->applicationDidFinishLaunching(this);
    becomeActive();
}

int Application::run() {
    while (!terminated_) runPass(true);
    return 0;
}

void Application::runPass(bool wait) {
    if (wait) waitForEvents();
    pumpEvents();
    // The delegate has already had applicationWillTerminate, so no timer or frame may follow.
    if (terminated_) return;
    checkTimeChange();
    const double now = Clock::now();
    RunLoop& loop = RunLoop::main();
    loop.fireTimers(now);
    if (loop.displayRefreshAvailable()) loop.fireDisplayRefresh(now);
    display();
}

void Application::pumpEvents() {
    SDL_Event event;
    while (!terminated_ && SDL_PollEvent(&event)) handleEvent(event);
    // Only ever sets the flag: a later pump with nothing to deliver must not erase what an earlier
    // one reported to display().
    if (!terminated_ && touches_.deliver(keyWindow().get(), Clock::now())) touchesDelivered_ = true;
}

void Application::waitForEvents() {
    // A manual clock does not advance while SDL waits, so the time left would not run out.
    if (Clock::isManual()) return;
    // Input is handled as it arrives, until the next timer or frame is due.
    const double latest = Clock::now() + kLongestSleep;
    RunLoop& loop = RunLoop::main();
    while (!terminated_) {
        // Worked out again each turn, since handled input may change the timers. The cap was fixed
        // before the loop, so steady input cannot hold up the pass beyond it.
        const double due = std::min(latest, loop.nextFireDate().value_or(latest));
        const double sleep = due - Clock::now();
        if (sleep <= 0.0) return;
        // Rounded up: 0.4 ms left would otherwise become a timeout of 0 and spin. The null event
        // leaves the input queued for pumpEvents().
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(sleep * 1000.0)))) pumpEvents();
    }
}

void Application::display() {
    const auto window = keyWindow();
    SDL_Renderer* renderer = Screen::mainScreen().renderer();
    if (!window || !renderer) return;
    // Comes before the needsDisplay() test so that a mark made during layout counts in this pass.
    window->layoutIfNeeded();
    // Touches may change what views draw without their knowing (a navigation item's title).
    const bool changed = window->needsDisplay() || touchesDelivered_;
    // Cleared before the pump below, whose touches then set it again for the next pass.
    touchesDelivered_ = false;
    if (!changed) return;
    composite();
    pumpEvents();  // input that came while the frame was made, before presenting may wait
    SDL_RenderPresent(renderer);
    // GL drivers may take a new window size only at a present: the first frame at a size is shown again.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    // Marked after compositing, so the request lasts into the next pass. From 0 x 0, a first frame
    // at 800 x 600 differs and is drawn again; the second matches and the repeats stop.
    if (w != presentedWidth_ || h != presentedHeight_) window->markNeedsDisplay();
    presentedWidth_ = w;
    presentedHeight_ = h;
}

void Application::composite() {
    SDL_Renderer* renderer = Screen::mainScreen().renderer();
    if (!renderer) return;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (const auto window = keyWindow()) window->composite(renderer);
}

void Application::handleEvent(const SDL_Event& event) {
    if (touches_.handleEvent(event, Clock::now())) return;
    switch (event.type) {
        case SDL_QUIT: terminate(); break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_APP_LOWMEMORY: memoryWarning(); break;
        case SDL_MOUSEWHEEL: {
            // SDL made this wheel event from a touch, not from a real mouse.
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            const auto window = keyWindow();
            View* view = window ? window->hitTest(touches_.mousePoint(), nullptr) : nullptr;
            // preciseY holds fractions of a notch: 0.5 gives 20 points, or -20 when the direction
            // is flipped.
            const float dy = event.wheel.preciseY * kWheelStep;
            if (view) view->scrollWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -dy : dy);
            break;
        }
        default: break;
    }
}

void Application::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: resignActive(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: becomeActive(); break;
        case SDL_WINDOWEVENT_MINIMIZED: enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED: enterForeground(); break;
        case SDL_WINDOWEVENT_CLOSE: terminate(); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (const auto window = keyWindow()) window->markNeedsDisplay();
            break;
        default: break;
    }
}

void Application::resignActive() {
    // Done before the active_ test, so touches are cancelled even when the application is already
    // inactive.
    touches_.cancelAll(keyWindow().get(), Clock::now());
    if (!active_) return;
    active_ = false;
    if (delegate_) delegate_->applicationWillResignActive(this);
}

void Application::becomeActive() {
    if (active_ || background_ || terminated_) return;
    active_ = true;
    if (delegate_) delegate_->applicationDidBecomeActive(this);
}

void Application::enterBackground() {
    if (background_) return;
    // Resigning first keeps the delegate's order, and sends nothing if a focus loss has already
    // done it.
    resignActive();
    background_ = true;
    if (delegate_) delegate_->applicationDidEnterBackground(this);
}

void Application::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (delegate_) delegate_->applicationWillEnterForeground(this);
}

void Application::memoryWarning() {
    if (delegate_) delegate_->applicationDidReceiveMemoryWarning(this);
    SendMemoryWarning();
}

void Application::checkTimeChange() {
    const double drift = Clock::wallTime() - Clock::now();
    // Compares with the previous pass only: a drift going from 1000.0 to 1000.4 is ignored, one
    // going on to 4600.4 is reported once. The first pass has nothing to compare with.
    const bool jumped = driftKnown_ && std::abs(drift - clockDrift_) > kTimeJump;
    clockDrift_ = drift;
    driftKnown_ = true;
    if (jumped && delegate_) delegate_->applicationSignificantTimeChange(this);
}

void Application::terminate() {
    if (terminated_) return;
    touches_.cancelAll(keyWindow().get(), Clock::now());
    terminated_ = true;
    if (delegate_) delegate_->applicationWillTerminate(this);
}

void Application::reset() {
    delegate_.reset();
    touches_.reset();
    // With driftKnown_ false, the old clockDrift_ is not compared on the next run.
    active_ = background_ = terminated_ = driftKnown_ = touchesDelivered_ = false;
    SetKeyWindow(nullptr);
    RunLoop::main().removeAll();
}

int ApplicationMain(int, char*[], const char* principalClassName, const char* delegateClassName) {
    if (principalClassName && std::string_view(principalClassName) != "Application") {
        foundation::Log("ui: unknown application class %s", principalClassName);
        return 1;
    }
    // The cast also gives null for a registered class that is not a delegate, so one test covers
    // both cases. A null name is replaced because a string_view cannot be made from a null
    // pointer.
    auto delegate = std::dynamic_pointer_cast<ApplicationDelegate>(
        ClassRegistry::create(delegateClassName ? delegateClassName : ""));
    if (!delegate) {
        foundation::Log("ui: no application delegate class %s", delegateClassName ? delegateClassName : "(null)");
        return 1;
    }
    if (!Screen::mainScreen().renderer()) return 1;  // no video: nothing could ever end the loop
    Application& app = Application::sharedApplication();
    app.setDelegate(std::move(delegate));
    app.launch();
    const int status = app.run();
    app.reset();
    return status;
}

}  // namespace ui
