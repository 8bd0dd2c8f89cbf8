#pragma once
// The interface font: the first of fontconfig's fonts for Chinese that holds the glyphs
// (fontconfig always answers with some font); when none does, its first for the language that
// is no symbol font, with one log line. Opened with SDL2_ttf once per size.

#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;  // as <SDL_ttf.h> declares it

namespace ui {

struct FontMatch {
    std::string path;  // empty when there is no font at all
    int index = 0;
    bool chinese = false;
};

// Asks fontconfig as configured now.
FontMatch FindInterfaceFont();

class FontLibrary {
public:
    static FontLibrary& shared();

    // nullptr when there is no font at all.
    TTF_Font* fontOfSize(int size);
    const std::string& path() const { return match_.path; }
    bool hasChineseGlyphs() const { return match_.chinese; }

private:
    FontLibrary();
    const FontMatch match_;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace ui
