/*
 * Checks how the chooser turns property lists into what it shows. Small builders assemble list
 * text, the fixture writes it into a temporary bundle, and the controller loads it by name without
 * the extension. Each result is then read three ways: the flat entries, the section titles and the
 * rows under each title. A file has to be written before the load that names it. Several tests
 * load more than once through one controller, so they also check that a new list replaces the old
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "select/MelodySelectViewController.h"
#include "tests/support/TemporaryBundle.h"

using Strings = std::vector<std::string>;

namespace {

// The body goes in unescaped, so callers must pass well-formed XML.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}
// A melody entry; an empty path leaves the key out.
std::string melody(int key, const std::string& path, const std::string& extra = {}) {
    // The name comes from the key, not the path, so names() shows which keys were read and in what
    // order. `extra` can supply a path that is not a string.
    std::string s = "<key>" + std::to_string(key) + "</key><dict>";
    if (!path.empty()) s += "<key>path</key><string>" + path + "</string>";
    return s + "<key>name</key><string>n" + std::to_string(key) + "</string>" + extra + "</dict>";
}
// Keys follow the positions: two paths give keys 0 and 1, with no gaps.
std::string melodies(const Strings& paths) {
    std::string body;
    for (std::size_t i = 0; i < paths.size(); ++i) body += melody(int(i), paths[i]);
    return plist("<dict>" + body + "</dict>");
}
std::string category(const std::string& key, const std::string& name) {
    return "<key>" + key + "</key><dict><key>name</key><string>" + name +
           "</string><key>num</key><integer>1</integer><key>key_num</key><string>l</string></dict>";
}

class MelodyLists : public ::testing::Test {
protected:
    void write(const std::string& name, const std::string& text) { bundle_.write(name, text); }

    // The titles and the row counts of the melody list just read.
    Strings titles() const { return c_.sectionList(); }
    // The controller's list holds one array of entries per section; this keeps just the sizes.
    std::vector<std::size_t> rows() const {
        std::vector<std::size_t> out;
        for (const auto& r : c_.rowsNumInsectionList()) out.push_back(r.size());
        return out;
    }
    // Each entry needs a string under "name", as the result is dereferenced unchecked.
    std::vector<std::string> names(const foundation::Array& entries) const {
        Strings out;
        for (const auto& e : entries) out.push_back(*e["name"].string());
        return out;
    }

    testing_support::TemporaryBundle bundle_{"lists"};
    MelodySelectViewController c_;
    foundation::LogCapture log_;
};

}  // namespace

// The result is a signed byte: 0xE9 is 233, which reads as 233 - 256 = -23.
TEST(GetFirstLetter, IsTheLowByteOfTheFirstUtf16Unit) {
    MelodySelectViewController c;
    EXPECT_EQ(c.getFirstLetter("abc"), 'a');
    EXPECT_EQ(c.getFirstLetter("A"), 'A');
    EXPECT_EQ(c.getFirstLetter("中国"), 0x2D);                 // U+4E2D
    EXPECT_EQ(c.getFirstLetter("空"), 0x7A);                   // U+7A7A
    EXPECT_EQ(c.getFirstLetter("小"), 0x0F);                   // U+5C0F
    EXPECT_EQ(c.getFirstLetter("\xC3\xA9"), std::int8_t(-23));  // U+00E9: 0xE9, negative
    EXPECT_EQ(c.getFirstLetter("\xF0\x9F\x8E\xB9"), 0x3C);      // U+1F3B9: high surrogate D83C
    EXPECT_EQ(c.getFirstLetter("\x80x"), std::int8_t(-128));   // not UTF-8: the byte itself
}

// Only neighbours are grouped: a1 and a2 share a section, b ends it, and a3 opens a second "a"
// instead of joining the first.
TEST_F(MelodyLists, RunsOfEqualLettersMakeSections) {
    write("m.plist", melodies({"a1.pm", "a2.pm", "b.pm", "a3.pm"}));
    c_.loadData("m");
    EXPECT_EQ(titles(), (Strings{"a", "b", "a"}));
    EXPECT_EQ(rows(), (std::vector<std::size_t>{2, 1, 1}));
    // Both logged numbers match the three sections, not the four entries.
    EXPECT_EQ(log_.lines(), (Strings{"3", "3"}));
    EXPECT_EQ(names(c_.rowsNumInsectionList()[0]), (Strings{"n0", "n1"}));
    EXPECT_EQ(names(c_.rowsNumInsectionList()[2]), (Strings{"n3"}));
    ASSERT_EQ(c_.dataList().size(), 4u);
    // Entries are shared, not copied.
    EXPECT_EQ(c_.rowsNumInsectionList()[1][0].sharedDictionary().get(), c_.dataList()[2].sharedDictionary().get());
}

TEST_F(MelodyLists, OneEntryOneSectionAndCaseCounts) {
    write("one.plist", melodies({"x.pm"}));
    c_.loadData("one");
    EXPECT_EQ(titles(), (Strings{"x"}));
    EXPECT_EQ(rows(), (std::vector<std::size_t>{1}));
    // 'A' is 0x41 and 'a' is 0x61, so the two cases make separate sections.
    write("case.plist", melodies({"A.pm", "a.pm"}));
    c_.loadData("case");
    EXPECT_EQ(titles(), (Strings{"A", "a"}));
}

TEST_F(MelodyLists, NonAsciiPathsGroupByTheLowByte) {
    // U+00E9 and U+0100 end in the bytes 0xE9 and 0: the Latin-1 é, and an empty title.
    write("m.plist", melodies({"中.pm", "空.pm", "z.pm", "小.pm", "\xC3\xA9.pm", "\xC3\xA9t\xC3\xA9.pm", "\xC4\x80.pm"}));
    c_.loadData("m");
    // 中 (U+4E2D) gives 0x2D, "-". 空 (U+7A7A) gives 0x7A, the same byte as the plain "z" after it,
    // so those two share a section.
    EXPECT_EQ(titles(), (Strings{"-", "z", "\x0F", "\xC3\xA9", ""}));
    EXPECT_EQ(rows(), (std::vector<std::size_t>{1, 2, 1, 2, 1}));
}

TEST_F(MelodyLists, MissingOrNonDictionaryListsAreEmpty) {
    write("m.plist", melodies({"a.pm", "b.pm"}));
    write("array.plist", plist("<array><string>a</string></array>"));
    write("broken.plist", "<plist><dict><key>0</key>");
    // A good list is loaded first, so the empty results below show that a failed load clears what
    // was there.
    c_.loadData("m");
    for (std::string name : {"missing", "array", "broken", "../m"}) {
        // Without this the two lines of the previous pass would still be in the log.
        log_.clear();
        c_.loadData(name);
        EXPECT_TRUE(c_.dataList().empty()) << name;
        EXPECT_TRUE(c_.sectionList().empty()) << name;
        EXPECT_TRUE(c_.rowsNumInsectionList().empty()) << name;
        EXPECT_EQ(log_.lines(), (Strings{"0", "0"})) << name;
    }
    c_.loadClassData();  // no class_list.plist
    EXPECT_TRUE(c_.classList().empty());
}

TEST_F(MelodyLists, CategoriesAreReadFromKeyOneAndMelodiesFromZero) {
    write("class_list.plist", plist("<dict>" + category("0", "zero") + category("1", "one") + category("2", "two") +
                                    "</dict>"));
    c_.loadClassData();
    ASSERT_EQ(c_.classList().size(), 2u);  // N = 3: keys 1 to 3; "0" is never read, "3" is a gap
    EXPECT_EQ(*c_.classList()[0]["name"].string(), "one");
    EXPECT_EQ(*c_.classList()[1]["name"].string(), "two");

    write("m.plist", melodies({"a.pm", "b.pm", "c.pm"}));
    c_.loadData("m");
    EXPECT_EQ(names(c_.dataList()), (Strings{"n0", "n1", "n2"}));
    EXPECT_EQ(c_.classList().size(), 2u);  // reading a melody list leaves the categories alone
}

TEST_F(MelodyLists, GapsAndEntriesWithoutAPathAreSkipped) {
    // Keys 0, 2, 3, 5, 6, 7 and "07": N = 7, so 0 to 6 are read; 1 and 4 are gaps, "07" is never read.
    std::string body = melody(0, "a.pm") + melody(2, "b.pm") + melody(3, "") +
                       melody(5, "", "<key>path</key><integer>5</integer>") + melody(6, "c.pm") + melody(7, "d.pm") +
                       "<key>07</key><dict><key>path</key><string>e.pm</string></dict>";
    // The seven keys set the range 0 to 6, so key 7 is left out though its entry is good. Key 3
    // has no path and key 5 has a number for one, which leaves 0, 2 and 6.
    write("m.plist", plist("<dict>" + body + "</dict>"));
    c_.loadData("m");
    EXPECT_EQ(names(c_.dataList()), (Strings{"n0", "n2", "n6"}));
    EXPECT_EQ(titles(), (Strings{"a", "b", "c"}));

    // A path that is present but empty counts as no path.
    write("empty.plist", plist("<dict>" + melody(0, "", "<key>path</key><string></string>") + melody(1, "a.pm") +
                               "</dict>"));
    c_.loadData("empty");
    EXPECT_EQ(names(c_.dataList()), (Strings{"n1"}));

    // Three keys mean 1 to 3 are read. The string under 2 is dropped, so "three" moves up to index
    // 1.
    write("class_list.plist", plist("<dict>" + category("1", "one") + "<key>2</key><string>not an entry</string>" +
                                    category("3", "three") + "</dict>"));
    c_.loadClassData();
    ASSERT_EQ(c_.classList().size(), 2u);
    EXPECT_EQ(*c_.classList()[1]["name"].string(), "three");
}
