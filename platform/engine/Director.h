#pragma once
// The shared director: runs the scene, drives the frame loop, the scheduler and the actions,
// and draws into the engine's view.
//
// One frame: the time since the last frame (a frame longer than 0.2 s counts as 1/60 s; zero
// once after setNextDeltaTimeZero); a pending scene replaces the running one (the old one
// exits, is cleaned up and let go); unless paused, the scheduler ticks (timed actions and
// particle steps, then interval timers); then the running scene is drawn, with the
// frame-rate counter over it.

#include <cstdint>
#include <memory>

#include <SDL_render.h>

#include "platform/engine/ActionManager.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/TouchDispatcher.h"
#include "platform/ui/Geometry.h"

namespace engine {

class EngineView;
class FrameRateDisplay;
class MainLoop;
class Scene;

// Display link: frames on display refreshes, paced to the animation interval in whole
// sixtieths of a second at any refresh rate, never more than 60 a second; refused where the
// renderer has no vsync. Timer: frames on a run-loop timer at the animation interval.
// Choosing the kind, stopping the loop and ending are safe from inside a frame.
enum class DirectorType { Timer, DisplayLink };

// The engine's own orientation; portrait draws unturned.
enum class DeviceOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

class Director {
public:
    static Director* sharedDirector();
    // Chooses the main-loop kind; false when it is refused (the kind stays as it was).
    static bool setDirectorType(DirectorType type);
    DirectorType directorType() const { return type_; }

    // Keeps the view, draws into it, takes the window size from its bounds (now and at each
    // of its layouts) and receives its touches.
    void setOpenGLView(std::shared_ptr<EngineView> view);
    const std::shared_ptr<EngineView>& openGLView() const { return view_; }
    // The SDL renderer textures are made on: the view's, or one set here (tests, tools).
    SDL_Renderer* sdlRenderer() const { return renderer_.sdl(); }
    void setSDLRenderer(SDL_Renderer* renderer) { renderer_.setSDLRenderer(renderer); }
    Renderer& renderer() { return renderer_; }

    ui::Size winSize() const { return winSize_; }
    ui::Size winSizeInPixels() const;
    float contentScaleFactor() const { return 1.0f; }
    // Sets the window size (the view calls it at each layout).
    void reshape(ui::Size size) { winSize_ = size; }
    // A point of the view (origin top left) in engine coordinates (origin bottom left).
    ui::Point convertToGL(ui::Point viewPoint) const { return {viewPoint.x, winSize_.height - viewPoint.y}; }

    DeviceOrientation deviceOrientation() const { return orientation_; }
    void setDeviceOrientation(DeviceOrientation orientation) { orientation_ = orientation; }
    double animationInterval() const { return animationInterval_; }
    void setAnimationInterval(double seconds);
    bool displayFPS() const { return displayFPS_; }
    void setDisplayFPS(bool display) { displayFPS_ = display; }

    // Runs the first scene and starts the frame loop; nothing if a scene runs already.
    void runWithScene(std::shared_ptr<Scene> scene);
    // The scene takes over at the start of the next frame, paused or not; of several asked
    // for before it, the last.
    void replaceScene(std::shared_ptr<Scene> scene);
    const std::shared_ptr<Scene>& runningScene() const { return runningScene_; }

    // Timers and actions stop and a frame is drawn every 0.25 s; nothing if already paused.
    void pause();
    // The interval of before the pause returns; the next frame's time counts from now.
    // Nothing if not paused.
    void resume();
    bool isPaused() const { return paused_; }

    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return loop_ != nullptr; }

    // Drops the textures nothing uses.
    void purgeCachedData();
    void setNextDeltaTimeZero(bool zero) { nextDeltaTimeZero_ = zero; }
    // The running scene exits and is cleaned up, the frame loop stops, the caches empty and
    // the view is let go; a frame that ends draws nothing.
    void end();

    // One frame (the main loop calls it).
    void drawScene();

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actionManager_; }
    TouchDispatcher& touchDispatcher() { return touchDispatcher_; }

private:
    Director();
    void calculateDeltaTime();
    void setNextScene();
    void drawFrame();
    std::unique_ptr<MainLoop> makeLoop();

    // Declared first, destroyed last: nodes reach them as they go.
    Scheduler scheduler_;
    ActionManager actionManager_;
    TouchDispatcher touchDispatcher_;
    Renderer renderer_;

    DirectorType type_ = DirectorType::Timer;
    DeviceOrientation orientation_ = DeviceOrientation::Portrait;
    std::shared_ptr<EngineView> view_;
    ui::Size winSize_;
    double animationInterval_ = 1.0 / 60.0;
    double intervalBeforePause_ = 1.0 / 60.0;
    bool displayFPS_ = false;
    bool paused_ = false;
    bool nextDeltaTimeZero_ = false;
    // Counts the calls of end(), so that a frame can tell it has ended.
    std::uint64_t ends_ = 0;
    double lastUpdate_ = 0.0;
    // The time the scheduler is handed, and the time the frame really took (the counter's).
    float deltaTime_ = 0.0f;
    float frameTime_ = 0.0f;
    std::unique_ptr<MainLoop> loop_;
    std::unique_ptr<FrameRateDisplay> fps_;
    std::shared_ptr<Scene> runningScene_;
    std::shared_ptr<Scene> nextScene_;
};

}  // namespace engine
