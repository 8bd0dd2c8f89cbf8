/*
 * Checks how a score's bytes become a title, tempo, difficulty and four parallel number lists, and
 * how the reader finds its file and shares those lists. A table of byte strings runs through the
 * constructor that takes bytes, while scores written to a temporary bundle go through the one that
 * takes a name. Reading a score also sets the global note count, so the tests put a wrong value
 * there first where a stale one could hide a failure. The log is captured because the file listing
 * and the destructor's lines are part of what is checked.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "state/GameState.h"
#include "platform/foundation/Log.h"
#include "score/ScoreReader.h"
#include "tests/support/TemporaryBundle.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Numbers = std::vector<std::int32_t>;

namespace {

// Takes the left side by value, so the shared pieces ab and nl are never changed when a row is put
// together.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// One row: the file's bytes and what the reader must make of them. The row names use S for the
// file size and T for the title's length before the first byte 10. The bmp byte is at T + 1, the
// tempo at S - 2 and ten times the difficulty at S - 1, with 4-byte records between. In the
// 14-byte example T is 2, so bmp is at 3, the tempo at 12, and (14 - 2 - 4) / 4 = 2 records fit.
struct Fixture {
    const char* what;
    Bytes bytes;
    // Empty optional when there is no byte 10 or the title isn't valid UTF-8. A file that starts
    // with byte 10 has a title, the empty string. A bad title doesn't stop the other fields from
    // being read.
    std::optional<std::string> name;
    std::int32_t bmp, temp;
    float diffculty;
    // Counts complete records only. A partial one still adds the bytes it has to the lists, so
    // they can be longer than this number and differ in length: three spare bytes give two times,
    // channels and notes but one volume.
    std::int32_t noteNumbers;
    Numbers times, channals, notes, volumes;
};

// These two must stay above the table: objects in one source file are initialised in the order
// they are defined, and the rows are built from them.
const Bytes ab = text("ab");
const Bytes nl = {10};

// The format and its failure cases, one fixture a row.
const std::vector<Fixture> kFixtures = {
    {"the 14-byte example", ab + nl + Bytes{7, 5, 0, 60, 100, 0, 1, 48, 80, 30, 25},
     "ab", 7, 30, 2.5f, 2, {5, 0}, {0, 1}, {60, 48}, {100, 80}},
    {"an empty file", {}, std::nullopt, 0, 0, 0.0f, 0, {}, {}, {}, {}},
    {"no byte 10", text("abcdefgh"), std::nullopt, 0, 0, 0.0f, 0, {}, {}, {}, {}},
    {"first byte 10: empty title", nl + Bytes{7, 1, 0, 60, 100, 30, 25}, "", 7, 30, 2.5f, 1, {1}, {0}, {60}, {100}},
    {"S = T + 1: bmp outside", ab + nl, "ab", 0, 'b', 1.0f, 0, {}, {}, {}, {}},
    {"S = 1: bmp and temp outside", nl, "", 0, 0, 1.0f, 0, {}, {}, {}, {}},
    {"S = T + 2: temp is the byte 10", ab + nl + Bytes{7}, "ab", 7, 10, 0.7f, 0, {}, {}, {}, {}},
    {"S = T + 3: bmp and temp overlap", ab + nl + Bytes{7, 30}, "ab", 7, 7, 3.0f, 0, {}, {}, {}, {}},
    {"S = T + 4: no records", ab + nl + Bytes{7, 30, 25}, "ab", 7, 30, 2.5f, 0, {}, {}, {}, {}},
    {"a trailing partial record of 3", ab + nl + Bytes{7, 5, 0, 60, 100, 1, 2, 3, 30, 25},
     "ab", 7, 30, 2.5f, 1, {5, 1}, {0, 2}, {60, 3}, {100}},
    {"a trailing partial record of 1", ab + nl + Bytes{7, 5, 0, 60, 100, 9, 30, 25},
     "ab", 7, 30, 2.5f, 1, {5, 9}, {0}, {60}, {100}},
    {"byte 10 in a record", ab + nl + Bytes{7, 10, 10, 10, 10, 30, 25}, "ab", 7, 30, 2.5f, 1, {10}, {10}, {10}, {10}},
    {"bytes above 127 stay positive", ab + nl + Bytes{200, 200, 255, 201, 255, 255, 255},
     "ab", 200, 255, 25.5f, 1, {200}, {255}, {201}, {255}},
    {"a Chinese title", text("小星星") + nl + Bytes{1, 0, 0, 60, 100, 40, 10}, "小星星", 1, 40, 1.0f, 1, {0}, {0}, {60}, {100}},
    {"a 4-byte character", text("\xF0\x9F\x8E\xB9") + nl + Bytes{1, 30, 25}, "\xF0\x9F\x8E\xB9", 1, 30, 2.5f, 0, {}, {}, {}, {}},
    {"invalid UTF-8: a stray byte", Bytes{0xFF} + nl + Bytes{7, 5, 0, 60, 100, 30, 25},
     std::nullopt, 7, 30, 2.5f, 1, {5}, {0}, {60}, {100}},
    {"invalid UTF-8: overlong", Bytes{0xC0, 0xAF} + nl + Bytes{7, 30, 25}, std::nullopt, 7, 30, 2.5f, 0, {}, {}, {}, {}},
    {"invalid UTF-8: overlong 3 bytes", Bytes{0xE0, 0x80, 0xAF} + nl + Bytes{7, 30, 25}, std::nullopt, 7, 30, 2.5f, 0, {}, {}, {}, {}},
    {"invalid UTF-8: a surrogate", Bytes{0xED, 0xA0, 0x80} + nl + Bytes{7, 30, 25}, std::nullopt, 7, 30, 2.5f, 0, {}, {}, {}, {}},
    {"invalid UTF-8: above U+10FFFF", Bytes{0xF4, 0x90, 0x80, 0x80} + nl + Bytes{7, 30, 25},
     std::nullopt, 7, 30, 2.5f, 0, {}, {}, {}, {}},
    {"invalid UTF-8: cut short", Bytes{'a', 0xE4, 0xB8} + nl + Bytes{7, 30, 25}, std::nullopt, 7, 30, 2.5f, 0, {}, {}, {}, {}},
};

class ScoreReaderFixtures : public ::testing::TestWithParam<Fixture> {
protected:
    void SetUp() override { ResetSharedGameState(); }
    // Catches the reader's log lines for the length of the test.
    foundation::LogCapture log_;
};

}  // namespace

TEST_P(ScoreReaderFixtures, ReadsEveryField) {
    const Fixture& f = GetParam();
    TOTAL_NOTE_NUMBERS = 99;  // whatever an earlier score left
    ScoreReader reader{std::span<const std::uint8_t>(f.bytes)};
    EXPECT_EQ(reader.name(), f.name);
    EXPECT_EQ(reader.bmp(), f.bmp);
    EXPECT_EQ(reader.temp(), f.temp);
    EXPECT_FLOAT_EQ(reader.diffculty(), f.diffculty);
    EXPECT_EQ(reader.noteNumbers(), f.noteNumbers);
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, f.noteNumbers);
    // Dereferenced without a null check: the lists must exist even for an empty file, where they
    // simply hold nothing.
    EXPECT_EQ(*reader.times(), f.times);
    EXPECT_EQ(*reader.channals(), f.channals);
    EXPECT_EQ(*reader.notes(), f.notes);
    EXPECT_EQ(*reader.volumes(), f.volumes);
}

INSTANTIATE_TEST_SUITE_P(Bytes, ScoreReaderFixtures, ::testing::ValuesIn(kFixtures),
                         [](const auto& info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, and no two alike. "S = T + 1: bmp outside" becomes
                             // S___T___1__bmp_outside, so two rows that differ only in punctuation
                             // would clash.
                             for (char c : std::string(info.param.what)) name += std::isalnum(c) ? c : '_';
                             return name;
                         });

TEST(ScoreReader, DifficultyIsTheFloatNearestToTheLastByteOverTen) {
    foundation::LogCapture log;
    for (int last = 0; last <= 255; ++last) {
        Bytes bytes = ab + nl + Bytes{7, 30, static_cast<std::uint8_t>(last)};
        ScoreReader reader{std::span<const std::uint8_t>(bytes)};
        // Compared exactly: the division is done in double and rounded to float once. Multiplying
        // by 0.1f would round twice and could miss by the last bit.
        EXPECT_EQ(reader.diffculty(), static_cast<float>(last / 10.0)) << last;
    }
}

class ScoreReaderFile : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedGameState();
        write("a.pm", ab + nl + Bytes{7, 5, 0, 60, 100, 0, 1, 48, 80, 30, 25});
        write("b.pm", text("x") + nl + Bytes{1, 30, 25});
        // Not a score, so the listing must pass over it and its index must not count it.
        write("list.plist", text("<plist/>"));
        // A real score-like file next to the bundle, not in it, which only a name starting with
        // "../" could reach.
        std::ofstream(outside_) << "ab\n\x07";
    }
    // The file lies outside the bundle's folder, so it has to be removed by itself.
    void TearDown() override { fs::remove(outside_); }
    void write(const std::string& name, const Bytes& bytes) { bundle_.write(name, bytes); }
    // The lines expected in the log whenever a score is opened by name: the path of each score
    // with its index from 0, then the number of scores.
    std::vector<std::string> listing() const {
        return {(root_ / "a.pm").string() + " 0", (root_ / "b.pm").string() + " 1", "2"};
    }
    // Must be declared before root_ and outside_: members are initialised in the order of
    // declaration, and both take their value from it.
    testing_support::TemporaryBundle bundle_{"score-test"};
    const fs::path& root_ = bundle_.root();
    const fs::path outside_ = root_.parent_path() / (root_.filename().string() + "-outside.pm");
};

TEST_F(ScoreReaderFile, ListsTheScoresThenReadsTheNamedOne) {
    foundation::LogCapture log;
    {
        ScoreReader reader("a.pm");
        EXPECT_EQ(log.lines(), listing());
        EXPECT_EQ(reader.name(), "ab");
        EXPECT_EQ(reader.noteNumbers(), 2);
        EXPECT_EQ(*reader.notes(), (Numbers{60, 48}));
        EXPECT_EQ(TOTAL_NOTE_NUMBERS, 2);
    }
    ScoreReader second("b.pm");
    // The second score has no records, so the 2 left by the first must give way to 0.
    EXPECT_EQ(TOTAL_NOTE_NUMBERS, 0);  // set anew by each score
}

TEST_F(ScoreReaderFile, AMissingScoreIsEmptyAfterTheListing) {
    // A file that doesn't exist, two real names without their extension, the existing file outside
    // the bundle and an empty name. All must read as an empty score.
    for (const std::string& name : std::vector<std::string>{"missing.pm", "a", "list", "../" + outside_.filename().string(), ""}) {
        foundation::LogCapture log;
        TOTAL_NOTE_NUMBERS = 5;
        ScoreReader reader(name);
        // The listing alone: a score that isn't found adds no line of its own.
        EXPECT_EQ(log.lines(), listing()) << name;
        EXPECT_EQ(reader.name(), std::nullopt) << name;
        EXPECT_EQ(reader.temp(), 0);
        EXPECT_EQ(reader.bmp(), 0);
        EXPECT_EQ(reader.diffculty(), 0.0f);
        EXPECT_EQ(reader.noteNumbers(), 0);
        EXPECT_TRUE(reader.times()->empty() && reader.channals()->empty() && reader.notes()->empty() &&
                    reader.volumes()->empty());
        EXPECT_EQ(TOTAL_NOTE_NUMBERS, 0) << name;
    }
}

TEST_F(ScoreReaderFile, DestructionLogsTheHoldersOfTheChannels) {
    foundation::LogCapture log;
    std::shared_ptr<ScoreReader::NumberArray> kept;
    {
        ScoreReader reader("a.pm");
        // Drops the listing, so that only the lines written by the destructor remain.
        log.clear();
    }
    // The first number is how many owners the channel list has as the reader goes, here only the
    // reader. The second is taken after it has let go of its share.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ddss1", "ddss0"}));
    log.clear();
    {
        ScoreReader reader("a.pm");
        kept = reader.channals();
        log.clear();
    }
    // The kept copy makes two owners. The last line still says 0 although the list lives on, since
    // it speaks of the reader's own emptied pointer.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ddss2", "ddss0"}));
    EXPECT_EQ(*kept, (Numbers{0, 1}));  // a share taken outlives the reader
    EXPECT_EQ(kept.use_count(), 1);
}

TEST(ScoreReader, SettersShareAndAssign) {
    foundation::LogCapture log;
    Bytes bytes = ab + nl + Bytes{7, 30, 25};
    auto shared = std::make_shared<ScoreReader::NumberArray>(ScoreReader::NumberArray{1, 2});
    {
        ScoreReader reader{std::span<const std::uint8_t>(bytes)};
        // The setter keeps the same list and doesn't copy it, so a change made through one owner
        // is seen by the others.
        reader.setChannals(shared);
        EXPECT_EQ(reader.channals().get(), shared.get());
        EXPECT_EQ(shared.use_count(), 2);
        reader.setTimes(shared);
        // Null is accepted and comes back as null, so after a setter call a list isn't certain to
        // exist.
        reader.setNotes(nullptr);
        reader.setVolumes(shared);
        reader.setName(std::nullopt);
        reader.setTemp(3);
        reader.setBmp(4);
        reader.setDiffculty(0.5f);
        EXPECT_EQ(reader.name(), std::nullopt);
        EXPECT_EQ(reader.temp(), 3);
        EXPECT_EQ(reader.bmp(), 4);
        EXPECT_EQ(reader.diffculty(), 0.5f);
        EXPECT_EQ(reader.notes(), nullptr);
        log.clear();
    }
    // Four owners: the test's own pointer and the reader's channels, times and volumes. The notes
    // were set to null and add none.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ddss4", "ddss0"}));
    // The reader has given up all three of its shares, not only the one for the channels that it
    // logs.
    EXPECT_EQ(shared.use_count(), 1);
}
