/*
 * Looks up one font file when the library is first used, then opens it by size on demand and keeps
 * the handles. FindFont does all the fontconfig work and returns plain values, so nothing of
 * fontconfig is needed afterwards.
 */
#include "platform/ui/Font.h"

#include <fontconfig/fontconfig.h>

#include "platform/foundation/Log.h"

namespace ui {

namespace {

constexpr FcChar32 kProbes[] = {0x4E2D, 0x66F2};  // 中 曲

struct Match {
    std::string path;
    int index = 0;
    bool chinese = false;
};

bool HasProbes(FcPattern* font) {
    FcCharSet* set = nullptr;
    // The set still belongs to the pattern, so it is not destroyed here.
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &set) != FcResultMatch) return false;
    for (FcChar32 c : kProbes) {
        if (!FcCharSetHasChar(set, c)) return false;
    }
    return true;
}

Match FindFont() {
    Match m;
    if (!FcInit()) return m;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh-cn"));
    FcCharSet* wanted = FcCharSetCreate();
    for (FcChar32 c : kProbes) FcCharSetAddChar(wanted, c);
    // Makes the matcher favour fonts that cover the probes; the answer may still lack them, hence
    // HasProbes below.
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* font = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        // The string belongs to the font pattern and must be copied before FcPatternDestroy.
        if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) m.path = reinterpret_cast<char*>(file);
        // One font file can hold several faces; without an index in the pattern it stays 0, the
        // first.
        FcPatternGetInteger(font, FC_INDEX, 0, &m.index);
        m.chinese = HasProbes(font);
        FcPatternDestroy(font);
    }
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    FcFini();  // fontconfig is needed no more
    return m;
}

}  // namespace

FontLibrary& FontLibrary::shared() {
    static FontLibrary* library = new FontLibrary;
    return *library;
}

FontLibrary::FontLibrary() {
    const Match m = FindFont();
    path_ = m.path;
    index_ = m.index;
    chinese_ = m.chinese;
    if (path_.empty()) foundation::Log("ui: no font found");
    else if (!chinese_) foundation::Log("ui: no font with Chinese glyphs, using %@", path_);
    if (!TTF_WasInit() && TTF_Init() != 0) foundation::Log("ui: %s", TTF_GetError());
}

TTF_Font* FontLibrary::fontOfSize(int size) {
    if (path_.empty() || size <= 0) return nullptr;
    const auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(path_.c_str(), size, index_);
    if (!font) foundation::Log("ui: cannot open %@: %s", path_, TTF_GetError());
    // A failed open is stored as null too, so it is tried and logged once per size. Callers must
    // not close a font, as later calls return the same pointer.
    fonts_[size] = font;
    return font;
}

}  // namespace ui
