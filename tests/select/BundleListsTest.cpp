// The lists and scores the game ships, read from the build's bundle as the game reads them.

#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <set>
#include <string>

#include "state/GameState.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/PropertyList.h"
#include "score/ScoreReader.h"
#include "select/MelodySelectViewController.h"

namespace {

class ShippedLists : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL allocates this string and the caller must free it. It is null on failure; the
        // assertion then leaves SetUp before a std::string is built from it, and gtest skips the
        // test body.
        char* base = SDL_GetBasePath();
        ASSERT_NE(base, nullptr);
        foundation::Bundle::setMainBundlePath(std::string(base) + "resources");
        SDL_free(base);
    }
    foundation::LogCapture log_;
};

}  // namespace

TEST_F(ShippedLists, EveryCategoryNamesAListOfRealScores) {
    MelodySelectViewController c;
    c.loadClassData();
    ASSERT_GE(c.classList().size(), 3u);
    // The plist is read a second time without the controller, so an entry that loadClassData
    // dropped shows as a difference in size.
    auto top = foundation::DictionaryWithContentsOfFile(
        *foundation::Bundle::mainBundle().pathForResource("class_list", "plist"));
    ASSERT_TRUE(top);
    EXPECT_EQ(c.classList().size(), top->size());  // no entry skipped

    std::map<std::string, int> listed;  // score -> times listed
    int melodies = 0, withChords = 0, withAccompaniment = 0;
    for (const foundation::Value& cat : c.classList()) {
        ASSERT_TRUE(cat["name"].string() && !cat["name"].string()->empty());
        const std::string* list = cat["key_num"].string();
        ASSERT_TRUE(list);
        ASSERT_TRUE(foundation::Bundle::mainBundle().pathForResource(*list, "plist")) << *list;
        // Replaces dataList() and sectionList() for this category. It runs while the loop walks
        // classList(), so it must leave that list alone.
        c.loadData(*list);
        auto raw = foundation::DictionaryWithContentsOfFile(
            *foundation::Bundle::mainBundle().pathForResource(*list, "plist"));
        EXPECT_EQ(c.dataList().size(), raw->size()) << *list;
        EXPECT_EQ(cat["num"].description(), std::to_string(c.dataList().size())) << *list;

        // The sections read well: each title heads one section, in order.
        for (std::size_t k = 1; k < c.sectionList().size(); ++k)
            EXPECT_LT(c.sectionList()[k - 1], c.sectionList()[k]) << *list;

        for (const foundation::Value& entry : c.dataList()) {
            const std::string path = *entry["path"].string();
            ++listed[path];
            ++melodies;
            ASSERT_TRUE(foundation::Bundle::mainBundle().pathForResource(path)) << path;
            ScoreReader score(path);
            EXPECT_EQ(entry["numb"].description(), std::to_string(score.noteNumbers())) << path;
            // A missing name gives "" on the list's side and "?" on the score's, so two missing
            // names do not pass as a match.
            EXPECT_EQ(entry["name"].string() ? *entry["name"].string() : "", score.name().value_or("?")) << path;
            // A score's 3 is printed as 3.0, so an entry that reads 3 does not match.
            EXPECT_EQ(entry["diff"].description(), foundation::StringWithFormat("%.1f", score.diffculty())) << path;
            EXPECT_EQ(score.channals()->size(), static_cast<std::size_t>(score.noteNumbers())) << path;
            EXPECT_GE(score.temp(), 30) << path;  // a comfortable fall: one unit lasts temp ms
            EXPECT_LE(score.temp(), 80) << path;

            // Times start at 0, so -1 keeps a first note at time 0 from looking like part of a
            // chord.
            int player = 0, time = 0, previousPlayerTime = -1;
            bool chords = false, accompaniment = false;
            for (int i = 0; i < score.noteNumbers(); ++i) {
                // The stored times are steps from the record before: 0, 4, 0 puts three records at
                // 0, 4 and 4.
                time += score.times()->at(i);
                const int note = score.notes()->at(i);
                EXPECT_GE(note, 37) << path << " record " << i;
                EXPECT_LE(note, 96) << path << " record " << i;
                if (score.channals()->at(i) == channal_play) {
                    ++player;
                    // Only the player's records move previousPlayerTime, so an accompaniment
                    // record between two notes of one chord does not hide it.
                    if (time == previousPlayerTime) chords = true;
                    previousPlayerTime = time;
                } else {
                    accompaniment = true;
                }
            }
            EXPECT_GE(player, 16) << path;
            EXPECT_LE(player, 80) << path;
            withChords += chords;
            withAccompaniment += accompaniment;
        }
    }
    EXPECT_GE(melodies, 12);
    EXPECT_GT(withChords, 0);
    EXPECT_GT(withAccompaniment, 0);

    // Every packaged score is listed exactly once.
    std::set<std::string> packaged;
    // Paths are cut to the file name, the form the lists use. Without a slash, npos + 1 wraps to 0
    // and the whole string is kept.
    for (const std::string& p : foundation::Bundle::mainBundle().pathsForResourcesOfType("pm"))
        packaged.insert(p.substr(p.rfind('/') + 1));
    // Equal sizes alone prove little: {a, b} against {a, c} passes here, and c then fails in the
    // loop below.
    EXPECT_EQ(packaged.size(), listed.size());
    for (const auto& [path, times] : listed) {
        EXPECT_EQ(times, 1) << path;
        EXPECT_TRUE(packaged.count(path)) << path;
    }
}

TEST_F(ShippedLists, TheChooserOpensWithMelodyList1) {
    MelodySelectViewController c;
    c.loadData("melody_list_1");
    EXPECT_FALSE(c.dataList().empty());
    EXPECT_EQ(log_.lines().size(), 2u);
    EXPECT_EQ(log_.lines()[0], std::to_string(c.sectionList().size()));
}
