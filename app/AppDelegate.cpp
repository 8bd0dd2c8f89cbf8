/*
 * Launches the game and passes the application's life-cycle events on to the shared director. The
 * launch builds from the outside in: window, director, engine view and controller, then the
 * visible window, then the shared game state, and last the first scene. That order matters because
 * the key positions are worked out from the director's window size. Termination takes the same
 * objects apart again, starting with the engine view.
 */
#include "app/AppDelegate.h"

#include "app/RootViewController.h"
#include "state/GameState.h"
#include "select/MelodySelectScene.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineView.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Texture2D.h"
#include "platform/ui/Screen.h"

using engine::Director;

AppDelegate::~AppDelegate() { Director::sharedDirector()->end(); }

void AppDelegate::applicationDidFinishLaunching(ui::Application*) {
    setWindow(ui::Window::windowWithFrame(ui::Screen::mainScreen().bounds()));
    // The timer type is tried only when the display link is refused. The choice comes before this
    // launch first asks for the shared director.
    if (!Director::setDirectorType(engine::DirectorType::DisplayLink))
        Director::setDirectorType(engine::DirectorType::Timer);
    Director* director = Director::sharedDirector();

    viewController_ = std::make_shared<RootViewController>();
    viewController_->setWantsFullScreenLayout(true);

    auto glView = engine::EngineView::viewWithFrame(window_->bounds(), engine::ColorFormat::RGB565, 0);
    director->setOpenGLView(glView);
    glView->setMultipleTouchEnabled(true);
    // The root view controller turns the view; the engine draws unturned.
    director->setDeviceOrientation(engine::DeviceOrientation::Portrait);
    // The division is done in float and then widened, so the interval is about 0.0166666675 s, not
    // the double nearest to 1/60.
    director->setAnimationInterval(static_cast<double>(1.0f / 60.0f));
    director->setDisplayFPS(true);

    viewController_->setView(glView);
    window_->addSubview(viewController_->view());
    // Turns the interface to landscape and lays the views out, so the director now reports
    // the landscape size that getNoteXposition reads.
    window_->makeKeyAndVisible();

    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
    getNoteXposition();
    // PRACTICE_MODE gets its value, 1, inside getNoteXposition(), so this copy must stay after
    // that call and before the scene is made.
    GAME_MODE_SELECT = PRACTICE_MODE;
    Director::sharedDirector()->runWithScene(MelodySelectScene::melodySelectScene());
}

void AppDelegate::applicationWillResignActive(ui::Application*) { Director::sharedDirector()->pause(); }

void AppDelegate::applicationDidBecomeActive(ui::Application*) { Director::sharedDirector()->resume(); }

void AppDelegate::applicationDidReceiveMemoryWarning(ui::Application*) {
    Director::sharedDirector()->purgeCachedData();
}

void AppDelegate::applicationDidEnterBackground(ui::Application*) { Director::sharedDirector()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground(ui::Application*) {
    Director::sharedDirector()->startAnimation();
}

void AppDelegate::applicationWillTerminate(ui::Application*) {
    Director* director = Director::sharedDirector();
    // The view leaves its superview while the window and controller still exist; with no engine
    // view set, this step is skipped.
    if (const auto& view = director->openGLView()) view->removeFromSuperview();
    viewController_.reset();
    window_.reset();
    director->end();
}

void AppDelegate::applicationSignificantTimeChange(ui::Application*) {
    Director::sharedDirector()->setNextDeltaTimeZero(true);
}
