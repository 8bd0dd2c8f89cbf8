/*
 * Feeds small XML and binary property lists to PropertyListFromData and reads the resulting Value
 * tree back by key, then does the same through DictionaryWithContentsOfFile. Bad input shows up as
 * a null Value from the data reader and as a null pointer from the file reader. The tests that
 * need a file write it to the temporary directory under a name holding the process id, so that
 * runs side by side don't share it, and remove it themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/foundation/PropertyList.h"

namespace fs = std::filesystem;
using foundation::PropertyListFromData;
using foundation::Value;

namespace {

// Copies by length, not up to the first zero byte, which the zero-byte test below relies on.
std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

const char* kXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>1</key><dict><key>name</key><string>儿歌</string><key>num</key><integer>12</integer>
    <key>key_num</key><string>melody_list_1</string></dict>
  <key>r</key><real>2.5</real>
  <key>t</key><true/>
  <key>a</key><array><string>x</string><integer>3</integer></array>
</dict></plist>)";

}  // namespace

TEST(PropertyList, ReadsXmlValues) {
    Value v = PropertyListFromData(bytesOf(kXml));
    ASSERT_TRUE(v.dictionary());
    EXPECT_EQ(*v["1"]["name"].string(), "儿歌");
    EXPECT_EQ(v["1"]["num"].integer(), 12);
    EXPECT_EQ(v["1"]["num"].description(), "12");
    EXPECT_EQ(v["r"].real(), 2.5);
    EXPECT_EQ(v["t"].boolean(), true);
    ASSERT_TRUE(v["a"].array());
    EXPECT_EQ(v["a"].array()->size(), 2u);
    EXPECT_TRUE(v["missing"].isNull());
    // "r" holds a number, and a lookup in something that is no dictionary gives null again, so
    // lookups can be chained without a check at each level.
    EXPECT_TRUE(v["r"]["not a dictionary"].isNull());
}

TEST(PropertyList, ReadsBinaryLikeXml) {
    // bplist00 of {"k": "v", "n": 7}
    const std::uint8_t bin[] = {
        'b', 'p', 'l', 'i', 's', 't', '0', '0', 0xD2, 0x01, 0x02, 0x03, 0x04, 0x51, 'k', 0x51, 'n', 0x51, 'v',
        0x10, 0x07, 0x08, 0x0D, 0x0F, 0x11, 0x13, 0,    0,    0,    0,    0,    0,    1,    1,    0,    0,
        0,    0,    0,    0,    0,    5,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
        0,    0,    0,    0,    0x15};
    Value v = PropertyListFromData(bin);
    ASSERT_TRUE(v.dictionary());
    EXPECT_EQ(*v["k"].string(), "v");
    EXPECT_EQ(v["n"].integer(), 7);
}

TEST(PropertyList, StringHoldingAZeroByteIsReadWhole) {
    std::string xml = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>k</key><string>a";
    // Added as a single char: a literal with the zero inside would end at it when appended.
    xml += '\0';
    xml += "b</string></dict></plist>";
    Value v = PropertyListFromData(bytesOf(xml));
    ASSERT_TRUE(v["k"].string());
    // 'a', the zero byte and 'b'; a reader that took the text as a C string would give 1.
    EXPECT_EQ(v["k"].string()->size(), 3u);
}

TEST(PropertyList, BinaryKeyHoldingAZeroByteIsReadWhole) {
    // bplist00 of {"中\0": "v", "k": "w"}: a non-ASCII key is stored as UTF-16 and can hold U+0000.
    const std::uint8_t bin[] = {
        'b', 'p', 'l', 'i', 's', 't', '0', '0', 0xD2, 0x01, 0x02, 0x03, 0x04, 0x62, 0x4E, 0x2D, 0x00, 0x00, 0x51,
        0x6B, 0x51, 0x76, 0x51, 0x77, 0x08, 0x0D, 0x12, 0x14, 0x16, 0,    0,    0,    0,    0,    0,    1,    1,
        0,    0,    0,    0,    0,    0,    0,    5,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
        0,    0,    0,    0,    0,    0x18};
    Value v = PropertyListFromData(bin);
    ASSERT_TRUE(v.dictionary());
    EXPECT_EQ(v.dictionary()->size(), 2u);
    // A key cut at its zero byte would still leave two entries, so the size above can't show it;
    // this lookup by the full key can.
    EXPECT_EQ(*v[std::string("中") + '\0'].string(), "v");
    EXPECT_EQ(*v["k"].string(), "w");
}

TEST(PropertyList, MalformedOrNonDictionaryReadsAsNothing) {
    EXPECT_TRUE(PropertyListFromData(bytesOf("<plist><dict><key>a</key>")).isNull());
    EXPECT_TRUE(PropertyListFromData({}).isNull());

    auto dir = fs::temp_directory_path();
    auto arrayFile = dir / ("plist-array-" + std::to_string(::getpid()) + ".plist");
    // The unnamed stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(arrayFile) << "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>a</string></array></plist>";
    EXPECT_EQ(foundation::DictionaryWithContentsOfFile(arrayFile.string()), nullptr);
    fs::remove(arrayFile);
    EXPECT_EQ(foundation::DictionaryWithContentsOfFile((dir / "no-such.plist").string()), nullptr);
}

TEST(PropertyList, DictionaryFromFileIsShared) {
    auto file = fs::temp_directory_path() / ("plist-dict-" + std::to_string(::getpid()) + ".plist");
    std::ofstream(file) << kXml;
    auto dict = foundation::DictionaryWithContentsOfFile(file.string());
    fs::remove(file);
    ASSERT_TRUE(dict);
    Value entry = dict->at("1");
    // entry is a copy of the Value, yet both lead to the same dictionary object: copying shares
    // the nested dictionary.
    EXPECT_EQ(entry.sharedDictionary().get(), dict->at("1").sharedDictionary().get());
}
