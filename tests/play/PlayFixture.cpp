/*
 * Builds and clears away the surroundings of a play test: a temporary bundle, the global game
 * state and a recording sound engine. SetUp starts the engine fixture first and then lays the
 * state, images and recorder on top; the helpers write scores into that bundle and step the
 * frames. TearDown puts back what is shared between tests.
 */
#include "tests/play/PlayFixture.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/foundation/Bundle.h"
#include "platform/sound/SoundEngine.h"
#include "platform/ui/RunLoop.h"
#include "tests/play/LaunchState.h"

namespace playtest {

namespace fs = std::filesystem;

namespace {
fs::path bundlePath() { return foundation::Bundle::mainBundle().resourcePath(); }
}  // namespace

void PlayFixture::SetUp() {
    // Has to be read before the base SetUp, which switches the main bundle to the test's own.
    // copyFromGame and TearDown need the game's path later.
    game_ = bundlePath().string();
    EngineFixture::SetUp();
    UseLaunchState();
    background_base_position = 160.0f;
    note_base_position = 170.0f;
    writeSolidImage("note.png", 40, 24, {250, 250, 250, 255});
    writeSolidImage("noise.png", 512, 256, {255, 255, 255, 255});
    sound::SoundEngine::setShared(sound);
}

void PlayFixture::TearDown() {
    EngineFixture::TearDown();
    engine::Director* director = engine::Director::sharedDirector();
    // Returning to the chooser leaves the director paused, and it is shared, so the next test
    // would otherwise start paused.
    if (director->isPaused()) director->resume();
    ui::RunLoop::main().removeAll();
    foundation::Bundle::setMainBundlePath(game_);
    sound::SoundEngine::setShared(nullptr);
    ResetSharedGameState();
}

void PlayFixture::frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) frame(seconds);
}

void PlayFixture::run(std::shared_ptr<engine::Scene> scene) {
    engine::Director::sharedDirector()->runWithScene(std::move(scene));
}

void PlayFixture::copyFromGame(std::initializer_list<const char*> names) const {
    for (const char* name : names)
        fs::copy_file(fs::path(game_) / name, bundlePath() / name, fs::copy_options::overwrite_existing);
}

void PlayFixture::writeScore(const std::string& name, const std::vector<Record>& records, std::uint8_t tempo) const {
    const std::vector<std::uint8_t> bytes = ScoreBytes(records, tempo);
    std::ofstream(bundlePath() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void PlayFixture::removeFile(const std::string& name) const { fs::remove(bundlePath() / name); }

}  // namespace playtest
