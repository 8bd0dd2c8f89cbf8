#pragma once
// The play scene's test bed: the engine's (a director on a 480 x 320 software renderer, a
// manual clock, a bundle of its own) holding a note and a noise image, a sound engine that
// records, and the shared game state as start-up leaves it on a 480 x 320 screen, with the
// keyboard top edge at 160 and the hit line at 170.

#include <memory>
#include <string>
#include <vector>

#include "tests/play/ScoreBytes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RecordingEffectPlayer.h"

namespace engine {
class Scene;
}

namespace playtest {

class PlayFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void frames(int count, double seconds = 1.0 / 60.0);
    void run(std::shared_ptr<engine::Scene> scene);

    // Files of the game's own bundle, copied into the test's.
    void copyFromGame(std::initializer_list<const char*> names) const;
    void writeScore(const std::string& name, const std::vector<Record>& records, std::uint8_t tempo) const;
    void removeFile(const std::string& name) const;

    std::shared_ptr<sound::testing::RecordingEffectPlayer> sound =
        std::make_shared<sound::testing::RecordingEffectPlayer>();

private:
    std::string game_;
};

}  // namespace playtest
