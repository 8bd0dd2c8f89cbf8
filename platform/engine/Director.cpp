/*
 * Runs the program frame by frame: the loop from makeLoop() calls drawScene(), which measures the
 * time, brings in a waiting scene, ticks the scheduler and draws into the view's texture. Scenes
 * are only queued in nextScene_ and change at the start of a frame, so the scene asking for the
 * change is not torn down in the middle of its own callback. Drawing needs an SDL renderer, which
 * comes with the view or is set directly; until then frames still tick but draw nothing.
 */
#include "platform/engine/Director.h"

#include <algorithm>

#include "platform/engine/EngineView.h"
#include "platform/engine/FrameRateDisplay.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TextureCache.h"
#include "platform/ui/Clock.h"

namespace engine {

namespace {
constexpr float kLongestFrame = 0.2f;
constexpr float kStandInFrame = 1.0f / 60.0f;
constexpr double kPausedInterval = 1.0 / 4.0;
// Timed actions run before particle steps (priority 1).
constexpr int kActionUpdatePriority = 0;
}  // namespace

Director* Director::sharedDirector() {
    static Director* director = new Director;  // lives as long as the process
    return director;
}

Director::Director() {
    scheduler_.scheduleUpdate(&actionManager_, kActionUpdatePriority,
                              [this](float dt) { actionManager_.update(dt); }, false);
}

bool Director::setDirectorType(DirectorType type) {
    if (!MainLoop::isAvailable(type)) return false;
    Director* director = sharedDirector();
    director->type_ = type;
    if (director->loop_) {
        // The old loop goes before makeLoop() runs, so two loops never exist side by side. type_
        // has to be set by now, since makeLoop() reads it.
        director->loop_.reset();
        director->loop_ = director->makeLoop();
    }
    return true;
}

void Director::setOpenGLView(std::shared_ptr<EngineView> view) {
    if (view == view_) return;
    view_ = std::move(view);
    // Letting the view go keeps the last window size and SDL renderer.
    if (!view_) return;
    renderer_.setSDLRenderer(view_->sdlRenderer());
    reshape(view_->bounds().size);
}

ui::Size Director::winSizeInPixels() const {
    const float scale = contentScaleFactor();
    return {winSize_.width * scale, winSize_.height * scale};
}

void Director::setAnimationInterval(double seconds) {
    animationInterval_ = seconds;
    if (loop_) loop_->setInterval(seconds);
}

std::unique_ptr<MainLoop> Director::makeLoop() {
    return MainLoop::make(type_, animationInterval_, [this] { drawScene(); });
}

void Director::runWithScene(std::shared_ptr<Scene> scene) {
    // A scene still waiting for its first frame also counts as running. The scene enters in that
    // first frame, not in this call.
    if (!scene || runningScene_ || nextScene_) return;
    nextScene_ = std::move(scene);
    startAnimation();
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    if (scene) nextScene_ = std::move(scene);
}

void Director::pause() {
    if (paused_) return;
    // Saved first, because setAnimationInterval() overwrites animationInterval_.
    intervalBeforePause_ = animationInterval_;
    setAnimationInterval(kPausedInterval);
    paused_ = true;
}

void Director::resume() {
    if (!paused_) return;
    setAnimationInterval(intervalBeforePause_);
    // Up to a paused interval may have passed since the last frame; it must not reach the timers.
    lastUpdate_ = ui::Clock::now();
    paused_ = false;
}

void Director::stopAnimation() { loop_.reset(); }

void Director::startAnimation() {
    if (loop_) return;
    lastUpdate_ = ui::Clock::now();
    loop_ = makeLoop();
}

void Director::purgeCachedData() { TextureCache::sharedTextureCache().removeUnusedTextures(); }

void Director::end() {
    // Counted before anything else, so that a drawScene() further up the stack sees the change.
    ++ends_;
    if (runningScene_) {
        runningScene_->onExit();
        runningScene_->cleanup();
        runningScene_.reset();
    }
    nextScene_.reset();
    stopAnimation();
    touchDispatcher_.removeAllDelegates();
    fps_.reset();
    TextureCache::sharedTextureCache().removeAllTextures();
    view_.reset();
    // Written directly, as there is no loop left to tell; otherwise a later start would run at the
    // paused 0.25 s.
    if (paused_) animationInterval_ = intervalBeforePause_;
    paused_ = false;
}

void Director::calculateDeltaTime() {
    const double now = ui::Clock::now();
    frameTime_ = std::max(0.0f, float(now - lastUpdate_));
    if (nextDeltaTimeZero_) {
        deltaTime_ = 0.0f;
        nextDeltaTimeZero_ = false;
    } else {
        deltaTime_ = frameTime_;
    }
    // A stall of 1.5 s moves timers on by 1/60 s, while 0.15 s passes unchanged. frameTime_ keeps
    // the full 1.5 s for the counter.
    if (deltaTime_ > kLongestFrame) deltaTime_ = kStandInFrame;
    lastUpdate_ = now;
}

void Director::setNextScene() {
    // Needs a waiting scene. The old one is let go at the end of this block, before the new one
    // enters, so both need not be held in memory at once.
    if (std::shared_ptr<Scene> old = std::move(runningScene_)) {
        old->onExit();
        old->cleanup();
    }
    runningScene_ = std::move(nextScene_);
    runningScene_->onEnter();
}

void Director::drawScene() {
    calculateDeltaTime();
    if (nextScene_) setNextScene();
    // A timer's callback may call end(), which drops the view and the scene. A count still tells
    // this when the same callback goes on to start another scene.
    const std::uint64_t ends = ends_;
    if (!paused_) scheduler_.tick(deltaTime_);
    if (ends_ == ends) drawFrame();
}

void Director::drawFrame() {
    SDL_Renderer* sdl = renderer_.sdl();
    if (!sdl) return;
    renderer_.pushTarget(view_ ? view_->contentTexture() : nullptr, winSize_, true);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    if (runningScene_) runningScene_->visit(renderer_, AffineTransform::identity());
    if (displayFPS_) {
        if (!fps_) fps_ = std::make_unique<FrameRateDisplay>();
        fps_->frame(frameTime_);
        fps_->draw(renderer_);
    }
    renderer_.popTarget();
    if (view_) view_->setNeedsDisplay();
}

}  // namespace engine
