#pragma once
// The interface font: the font that fontconfig finds for Chinese, checked to hold the glyphs
// (fontconfig always answers with some font); when none does, the best match with one log
// line. Opened with SDL2_ttf once per size.

#include <map>
#include <string>

#include <SDL_ttf.h>

namespace ui {

class FontLibrary {
public:
    static FontLibrary& shared();

    // nullptr when there is no font at all.
    TTF_Font* fontOfSize(int size);
    const std::string& path() const { return path_; }
    bool hasChineseGlyphs() const { return chinese_; }

private:
    FontLibrary();
    std::string path_;
    int index_ = 0;
    bool chinese_ = false;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace ui
