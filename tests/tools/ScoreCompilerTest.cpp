/*
 * Checks the melody compiler, first by calling CompileMelody directly and at the end by running
 * the scorec program through the shell. Good sources are compared as exact bytes or as merged
 * records, bad ones by how their error message begins. Many sources start with the same four
 * header lines and add just the lines under test, so their expected line numbers count on from
 * there. The last test works in its own temporary directory and needs SCOREC_PATH to expand to the
 * path of the program.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/scorec/MelodyCompiler.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

const char* kHeader = "title: ab\ntemp: 30\ndifficulty: 2.5\nbmp: 7\n";

// A source that compiles gives "(compiled)", so a case that should have failed shows up as a
// readable mismatch instead of an exception from std::get.
std::string errorOf(const std::string& source) {
    auto result = scorec::CompileMelody(source, "m.melody");
    auto* error = std::get_if<std::string>(&result);
    return error ? *error : "(compiled)";
}

}  // namespace

TEST(ScoreCompiler, CompilesTheScoreBytes) {
    auto result = scorec::CompileMelody(std::string(kHeader) + "channel 0: 60/5 48/3\n", "m.melody");
    // The streamed std::get runs only when the assertion fails, which is just when the variant
    // holds the string.
    ASSERT_TRUE(std::holds_alternative<scorec::Score>(result)) << std::get<std::string>(result);
    // Note 60 lasts 5 units, so the record of note 48 has time step 5. The 3 units of the last
    // note appear nowhere, since no note follows it.
    EXPECT_EQ(std::get<scorec::Score>(result).bytes(),
              (Bytes{'a', 'b', 10, 7, 0, 0, 60, 100, 5, 0, 48, 100, 30, 25}));
}

TEST(ScoreCompiler, MergesChannelsInTimeOrderWithChordsTogether) {
    // Channel 1 plays C3 at 0 and E3 at 12. In channel 0 the chord lasts 6 units, the bare rest
    // keeps that 6, F#4 sounds from 12 for 18, Bb3 keeps 18 from 30, and the next line goes on at
    // 48.
    const std::string source = std::string(kHeader) +
                               "volume: 90\n"
                               "channel 1: v50 C3/12 | E3 % a comment\n"
                               "channel 0: [E4 C4]/6 r F#4/18 | Bb3\n"
                               "channel 0: D4/1\n";
    auto result = scorec::CompileMelody(source, "m.melody");
    ASSERT_TRUE(std::holds_alternative<scorec::Score>(result)) << std::get<std::string>(result);
    const auto& records = std::get<scorec::Score>(result).records;
    // (time step, channel, note, volume): channel 0's chord at 0 first, then channel 1 at 0;
    // F#4 at 12 before channel 1's E3 at 12; Bb3 at 30; D4 at 48.
    const std::vector<std::array<int, 4>> expected = {
        {0, 0, 64, 90}, {0, 0, 60, 90}, {0, 1, 48, 50}, {12, 0, 66, 90}, {0, 1, 52, 50}, {18, 0, 58, 90}, {18, 0, 62, 90}};
    // An ASSERT, because the loop below indexes expected by the number of records.
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& r = records[i];
        EXPECT_EQ((std::array<int, 4>{r.timeStep, r.channel, r.note, r.volume}), expected[i]) << "record " << i;
    }
}

TEST(ScoreCompiler, RefusesAMalformedSourceNamingFileAndLine) {
    const std::string h = kHeader;
    // Several cases sit just past a limit: C2 is 36 where 37 is the lowest note, C4/256 puts the
    // next note one unit beyond a byte, and difficulty 26 would be stored as 260.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {h + "channel 0: C4/12\nchannel 0: H4\n", "m.melody:6: 'H4' is no note"},
        {h + "channel 0: C4/12 C2\n", "m.melody:5: note 'C2' (36) lies outside 37 to 96"},
        {h + "channel 0: 97/4\n", "m.melody:5: note '97' (97) lies outside"},
        {h + "channel 0: C4\n", "m.melody:5: 'C4' has no duration"},
        {h + "channel 0: C4/0\n", "m.melody:5: bad duration"},
        {h + "channel 0: [C4 E4/12\n", "m.melody:5: a chord '[' without its ']'"},
        {h + "channel 0: C4/12 v300 D4\n", "m.melody:5: a volume"},
        {h + "channel 0: C4/256 D4\n", "m.melody:5: the time step before this note is 256"},
        {h + "channel 0: C4/1\nchannel 1: r/300 C3/1\n", "m.melody:6: the time step before this note is 300"},
        {h + "channel 256: C4/1\n", "m.melody:5: a channel is a number"},
        {h + "channel 1: C4/1\n", "m.melody:5: channel 0, the player's part, has no note"},
        {h + "tempo: 3\n", "m.melody:5: unknown key 'tempo'"},
        {h + "just words\n", "m.melody:5: expected 'key: value'"},
        {"title: a\ntitle: b\n", "m.melody:2: 'title:' given twice"},
        {"title: a\ntemp: 0\n", "m.melody:2: temp"},
        {"title: a\ntemp: 30\ndifficulty: 2.55\n", "m.melody:3: difficulty"},
        {"title: a\ntemp: 30\ndifficulty: 26\n", "m.melody:3: difficulty"},
        {"title: \xFF\n", "m.melody:1: the title is not valid UTF-8"},
        {"title: a\ntemp: 30\nbmp: 1\nchannel 0: C4/1\n", "m.melody:4: no 'difficulty:'"},
        {h + "channel 0: C4/1\nvolume: 3\n", "m.melody:6: 'volume:' must come before"},
    };
    for (const auto& [source, message] : cases) {
        const std::string error = errorOf(source);
        // rfind with position 0 tries only the start of the text, so it returns 0 exactly when the
        // error begins with the message. A case may therefore leave off the end of a long message.
        EXPECT_EQ(error.rfind(message, 0), 0u) << "got: " << error << "\nwanted: " << message;
    }
}

TEST(ScoreCompiler, TheToolFailsOnABadSourceAndWritesNothing) {
    // The process id keeps test runs that go on at the same time in separate directories.
    const fs::path dir = fs::temp_directory_path() / ("scorec-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Each unnamed stream is destroyed at the end of its statement, which closes the file before
    // the tool reads it. The bad line comes after a good channel line.
    std::ofstream(dir / "bad.melody") << kHeader << "channel 0: C4/12\nchannel 0: C4 X9\n";
    std::ofstream(dir / "good.melody") << kHeader << "channel 0: 60/5 48/3\n";

    auto run = [&](const std::string& name) {
        const std::string command = std::string(SCOREC_PATH) + " " + (dir / (name + ".melody")).string() + " " +
                                    (dir / (name + ".pm")).string() + " 2>" + (dir / (name + ".err")).string();
        int status = std::system(command.c_str());
        std::ifstream err(dir / (name + ".err"));
        // std::system returns a wait status, not an exit code. A child that did not exit normally
        // gives -1, which matches neither expected code.
        return std::make_pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                              std::string((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>()));
    };

    auto [badStatus, badError] = run("bad");
    EXPECT_EQ(badStatus, 1);
    // Here the whole message is compared, with the source path as it was given on the command
    // line.
    EXPECT_EQ(badError, (dir / "bad.melody").string() + ":6: 'X9' is no note: write a name with its octave "
                                                       "(C4, F#3, Bb2) or a number\n");
    EXPECT_FALSE(fs::exists(dir / "bad.pm"));

    auto [goodStatus, goodError] = run("good");
    EXPECT_EQ(goodStatus, 0) << goodError;
    std::ifstream pm(dir / "good.pm", std::ios::binary);
    EXPECT_EQ(Bytes((std::istreambuf_iterator<char>(pm)), std::istreambuf_iterator<char>()),
              (Bytes{'a', 'b', 10, 7, 0, 0, 60, 100, 5, 0, 48, 100, 30, 25}));
    fs::remove_all(dir);
}
