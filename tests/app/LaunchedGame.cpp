/*
 * Launches the whole game in the constructor and unwinds it in the destructor, resetting the
 * shared state at both ends so that one test's leftovers do not reach the next.
 */
#include "tests/app/LaunchedGame.h"

#include "state/GameState.h"
#include "platform/engine/Director.h"
#include "platform/sound/SoundEngine.h"
#include "platform/ui/Application.h"

namespace gametest {

LaunchedGame::LaunchedGame(bool refresh)
    : sound_(std::make_shared<sound::testing::RecordingEffectPlayer>()), driver_(refresh) {
    ResetSharedGameState();
    // The recorder goes in before the launch, so that sound calls made while launching reach it.
    sound::SoundEngine::setShared(sound_);
    delegate_ = std::make_shared<AppDelegate>();
    driver_.launch(delegate_);
}

LaunchedGame::~LaunchedGame() {
    // The application lets go of the delegate, whose end ends the director.
    ui::Application::sharedApplication().reset();
    delegate_.reset();
    engine::Director* director = engine::Director::sharedDirector();
    director->setDisplayFPS(false);
    engine::Director::setDirectorType(engine::DirectorType::Timer);
    sound::SoundEngine::setShared(nullptr);
    ResetSharedGameState();
}

}  // namespace gametest
