// Every shipped melody played to its end, with random touches and returns by the pause icon
// mixed in: every count reaches 0, and resident memory stays steady from the second melody on.

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include <unistd.h>

#include "state/GameState.h"
#include "platform/sound/SoundEngine.h"
#include "tests/game/Player.h"

using gametest::LaunchedGame;
using gametest::Player;

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps freed memory in a quarantine, 256 MB by default, which would fill
// through the first melodies; a small one is full from the first melody on, and what it holds
// at a time comes on top of the slack below.
constexpr double kQuarantineMegabytes = 16.0;
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
#else
constexpr double kQuarantineMegabytes = 0.0;
#endif

namespace {

double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Resident memory may grow this much after the second melody, in megabytes.
constexpr double kResidentSlack = 2.0 + kQuarantineMegabytes;

// Long frames, so that the soak stays short: notes fall 9 points a frame.
constexpr double kStep = 0.15;

TEST(Soak, EveryMelodyPlaysToItsEndAmidRandomTouchesAndReturns) {
    LaunchedGame game;
    // The real sound engine in place of the recording one, silent on its loopback device.
    sound::SoundEngine::setShared(std::make_shared<sound::SoundEngine>(sound::SoundEngine::Output::Loopback));
    game.delegate().loadingSounds();
    Player player(game);
    std::mt19937 random(20261229);
    const auto chance = [&random](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };

    player.wait(0.1);
    ASSERT_NE(player.chooser(), nullptr);
    std::vector<double> resident;
    int melodies = 0;
    for (int category = 0; category < 4; ++category) {
        ASSERT_TRUE(player.chooseCategory(category)) << category;
        for (const auto& [section, row] : player.melodyRows()) {
            SCOPED_TRACE(testing::Message() << "category " << category << ", section " << section << ", row " << row);
            // Now and then a return by the pause icon first.
            if (chance(30)) {
                ASSERT_TRUE(player.chooseMelody(category, section, row));
                player.wait(0.5 + std::uniform_real_distribution<double>(0.0, 3.0)(random), kStep);
                player.tapPauseIcon();
                player.wait(0.3, kStep);
                ASSERT_NE(player.chooser(), nullptr);
            }
            ASSERT_TRUE(player.chooseMelody(category, section, row));
            const auto outcome = player.playToEnd(900.0, kStep, [&] {
                if (chance(3)) player.touchAnywhere(random);
            });
            ASSERT_TRUE(outcome.finished);
            EXPECT_EQ(TOTAL_NOTE_NUMBERS, 0);
            resident.push_back(residentMegabytes());
            ++melodies;
        }
    }
    EXPECT_EQ(melodies, 17);
    ASSERT_GE(resident.size(), 2u);
    std::ostringstream series;
    for (const double mb : resident) series << ' ' << mb;
    for (std::size_t i = 1; i < resident.size(); ++i)
        EXPECT_LE(resident[i], resident[1] + kResidentSlack) << "after melody " << i + 1 << "; MB:" << series.str();
}

}  // namespace
