/*
 * Checks which font FindInterfaceFont picks once some fonts are hidden from fontconfig. For each
 * case the test writes a temporary configuration that includes the system one and rejects some
 * fonts, points FONTCONFIG_FILE at it and searches again. The file chosen is then queried to see
 * that it is neither a symbol nor a maths font.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <fontconfig/fontconfig.h>

#include "platform/ui/Font.h"

namespace ui {
namespace {

// fontconfig's own configuration with some fonts taken away.
std::string ConfigWithout(const std::string& reject) {
    return R"(<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>
      <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
      <selectfont><rejectfont>)" + reject + R"(</rejectfont></selectfont></fontconfig>)";
}

bool IsSymbolOrMaths(const FontMatch& m) {
    int count = 0;
    FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(m.path.c_str()), m.index, nullptr, &count);
    // A file that cannot be read as a font counts as unsuitable, so the caller's check fails for
    // it too.
    if (!p) return true;
    FcBool symbol = FcFalse;
    FcPatternGetBool(p, FC_SYMBOL, 0, &symbol);
    FcChar8* family = nullptr;
    FcPatternGetString(p, FC_FAMILY, 0, &family);
    const bool maths = family && std::string(reinterpret_cast<char*>(family)).find("Math") != std::string::npos;
    // The family string belongs to the pattern, so it is compared before the pattern is destroyed.
    FcPatternDestroy(p);
    return symbol || maths;
}

TEST(UiFont, WithoutTheChineseFontTheTextFallsBackToACJKFontElseToAPlainOne) {
    EXPECT_TRUE(FindInterfaceFont().chinese);
    const struct {
        const char* name;
        std::string reject;
        bool chinese;
    } cases[] = {
        // The other face of the same collection holds the glyphs too.
        {"regular face gone", R"(<pattern><patelt name="family"><string>WenQuanYi Micro Hei</string></patelt></pattern>)", true},
        {"every Chinese font gone", "<glob>*wqy*</glob>", false},
    };
    const auto path = std::filesystem::temp_directory_path() / ("ui-fonts-" + std::to_string(getpid()) + ".conf");
    const char* before = std::getenv("FONTCONFIG_FILE");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before the search reads it.
        std::ofstream(path) << ConfigWithout(c.reject);
        setenv("FONTCONFIG_FILE", path.c_str(), 1);
        const FontMatch m = FindInterfaceFont();
        ASSERT_FALSE(m.path.empty());
        EXPECT_EQ(m.chinese, c.chinese) << m.path;
        EXPECT_FALSE(IsSymbolOrMaths(m)) << m.path;
    }
    if (before) setenv("FONTCONFIG_FILE", before, 1);
    else unsetenv("FONTCONFIG_FILE");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace ui
