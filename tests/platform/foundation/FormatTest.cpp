/*
 * Checks the printf-like formatter with its additional %@ conversion, and the log calls that
 * format the same way. Expected strings are compared whole, so text outside the conversions, UTF-8
 * included, must come through byte for byte.
 */
#include <gtest/gtest.h>

#include "platform/foundation/Log.h"

using foundation::StringWithFormat;
using foundation::Value;

TEST(Format, ConversionsAsTheGameUsesThem) {
    EXPECT_EQ(StringWithFormat("%@.caf", std::string("36")), "36.caf");
    EXPECT_EQ(StringWithFormat("%@ %d", std::string("/r/a.pm"), 3), "/r/a.pm 3");
    EXPECT_EQ(StringWithFormat("width: %f", 480.0f), "width: 480.000000");
    EXPECT_EQ(StringWithFormat("note的宽度为%f", 30.0f), "note的宽度为30.000000");
    EXPECT_EQ(StringWithFormat("音符数为：%i", 42), "音符数为：42");
    EXPECT_EQ(StringWithFormat("distance:%f  %d", -1.5, 3), "distance:-1.500000  3");
    EXPECT_EQ(StringWithFormat("ddss%d", 1), "ddss1");
    // The doubled percent gives one sign and uses up no argument, so the d after it is plain text.
    EXPECT_EQ(StringWithFormat("%%d"), "%d");
}

TEST(Format, ObjectTextOfValues) {
    EXPECT_EQ(StringWithFormat("难度:%@", Value(3)), "难度:3");
    EXPECT_EQ(StringWithFormat("共%@首", Value("12")), "共12首");
    // %@ takes the value's own text, without the six decimals of %f.
    EXPECT_EQ(StringWithFormat("%@", Value(2.5)), "2.5");
    EXPECT_EQ(StringWithFormat("%@", Value()), "(null)");
    EXPECT_EQ(StringWithFormat("%@", 7), "7");
}

TEST(Format, CharacterConversionUsesTheLowByte) {
    EXPECT_EQ(StringWithFormat("%c", int('a')), "a");
    EXPECT_EQ(StringWithFormat("%c", 0x2D), "-");
    EXPECT_EQ(StringWithFormat("%c", static_cast<signed char>(0x7A)), "z");
    // Bytes above 0x7F stay distinct and valid UTF-8.
    EXPECT_EQ(StringWithFormat("%c", static_cast<signed char>(-0x20)), "\xC3\xA0");
    // The -0x20 above is the byte 0xE0, written as the two UTF-8 bytes of U+00E0; one replacement
    // character for all high bytes would make these two equal.
    EXPECT_NE(StringWithFormat("%c", 0xE0), StringWithFormat("%c", 0xE1));
}

TEST(Format, FlagsWidthPrecisionAndMissingArguments) {
    EXPECT_EQ(StringWithFormat("[%5d|%-3d|%03d]", 42, 7, 5), "[   42|7  |005]");
    EXPECT_EQ(StringWithFormat("%.2f", 1.0 / 3), "0.33");
    EXPECT_EQ(StringWithFormat("%u %x", 4294967295u, 255), "4294967295 ff");
    EXPECT_EQ(StringWithFormat("%ld %lu", 5L, 6UL), "5 6");
    // A conversion with no argument left becomes empty text, where printf would be undefined; a
    // lone percent at the end stays.
    EXPECT_EQ(StringWithFormat("a %d b %@"), "a  b ");
    EXPECT_EQ(StringWithFormat("trailing %"), "trailing %");
}

TEST(Log, WritesOneLinePerCall) {
    // Has to exist before the calls whose lines it collects.
    foundation::LogCapture capture;
    foundation::Log("num = %d", 5);
    foundation::Log("unload");
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0], "num = 5");
    EXPECT_EQ(capture.lines()[1], "unload");
}
