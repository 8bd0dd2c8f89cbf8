// The game's executable, headless: its launch log, its end on a signal, and the installed game.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/support/GameProcess.h"

using gametest::GameProcess;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// The sanitizers' leak report of fontconfig's own allocations would change the exit status.
const std::vector<std::string> kEnvironment = {"LSAN_OPTIONS=suppressions=" PIANO_LSAN_SUPPRESSIONS};
const std::string kLastLaunchLine = "note的宽度为30.000000";

// The lines of the game itself: the samples' and the key grid's, in order.
std::vector<std::string> launchLines(const std::vector<std::string>& lines) {
    std::vector<std::string> game;
    for (const auto& line : lines) {
        if (line.ends_with(".caf") || line.starts_with("width: ") || line.starts_with("note的宽度为")) game.push_back(line);
    }
    return game;
}

TEST(GameProcess, LogsItsLaunchAndEndsWithStatusZeroOnASignal) {
    const std::vector<std::string> expected = {
        "36.caf", "40.caf", "44.caf", "48.caf",  "52.caf",  "56.caf",            "84.caf",
        "88.caf", "92.caf", "96.caf", "100.caf", "104.caf", "width: 480.000000", kLastLaunchLine};
    for (const int signal : {SIGTERM, SIGINT}) {
        GameProcess game(PIANO_GAME_EXECUTABLE, kEnvironment);
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.waitForLine(kLastLaunchLine, 20s)) << signal;
        EXPECT_EQ(launchLines(game.lines()), expected);
        // The chooser is up: its list's two counts follow.
        EXPECT_TRUE(game.waitForLine("4", 5s));
        const auto before = game.lines().size();
        game.signal(signal);
        EXPECT_EQ(game.waitForExit(10s), 0) << signal;
        // Termination ended the director, and the chooser's scene went with it.
        const std::vector<std::string> after(game.lines().begin() + static_cast<long>(before), game.lines().end());
        EXPECT_NE(std::find(after.begin(), after.end(), "retainCount 1"), after.end()) << signal;
    }
}

TEST(GameProcess, TheInstalledGameFindsItsBundleAndStarts) {
    const fs::path prefix = fs::temp_directory_path() / ("piano-install-" + std::to_string(getpid()));
    fs::remove_all(prefix);
    const std::string command = std::string(PIANO_CMAKE_COMMAND) + " --install " PIANO_BUILD_DIR " --prefix " +
                                prefix.string() + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const fs::path game = prefix / "lib" / "piano-game";
    EXPECT_TRUE(fs::is_regular_file(game / "alsoft.conf"));
    EXPECT_TRUE(fs::is_regular_file(game / "resources" / "class_list.plist"));
    EXPECT_TRUE(fs::is_regular_file(game / "resources" / "huachuan.pm"));
    EXPECT_TRUE(fs::is_symlink(prefix / "bin" / "piano-game"));

    {
        GameProcess installed((prefix / "bin" / "piano-game").string(), kEnvironment);
        ASSERT_TRUE(installed.waitForLine(kLastLaunchLine, 20s));
        EXPECT_TRUE(installed.waitForLine("4", 5s));  // the chooser read "melody_list_1"
        installed.signal(SIGTERM);
        EXPECT_EQ(installed.waitForExit(10s), 0);
    }
    fs::remove_all(prefix);
}

}  // namespace
