/*
 * Chooses one interface font through fontconfig and opens it with SDL2_ttf at the sizes asked for.
 * The first call of shared() builds the library, whose constructor runs the search and keeps the
 * match unchanged from then on. Later calls of fontOfSize open that one file and face, with a map
 * keyed by size.
 */
#include "platform/ui/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "platform/foundation/Log.h"

namespace ui {

namespace {

constexpr FcChar32 kProbes[] = {0x4E2D, 0x66F2};  // 中 曲

// A font without a character set counts as lacking the glyphs, and one missing either probe is
// refused.
bool HasProbes(FcPattern* font) {
    FcCharSet* set = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &set) != FcResultMatch) return false;
    for (FcChar32 c : kProbes) {
        if (!FcCharSetHasChar(set, c)) return false;
    }
    return true;
}

bool IsSymbolFont(FcPattern* font) {
    FcBool symbol = FcFalse;
    return FcPatternGetBool(font, FC_SYMBOL, 0, &symbol) == FcResultMatch && symbol;
}

FontMatch MatchOf(FcPattern* font, bool chinese) {
    FontMatch m;
    FcChar8* file = nullptr;
    // The string belongs to the pattern; assigning it to path copies it, so the match outlives the
    // pattern.
    if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) m.path = reinterpret_cast<char*>(file);
    FcPatternGetInteger(font, FC_INDEX, 0, &m.index);
    m.chinese = chinese;
    return m;
}

// In fontconfig's order for the language: the first font with the glyphs, else the first
// that is no symbol font.
FontMatch Pick(const FcFontSet* fonts) {
    FcPattern* fallback = nullptr;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        if (IsSymbolFont(font)) continue;
        if (HasProbes(font)) return MatchOf(font, true);
        // Remembers just the first candidate, while the search goes on for a font with the glyphs.
        if (!fallback) fallback = font;
    }
    return fallback ? MatchOf(fallback, false) : FontMatch{};
}

}  // namespace

FontMatch FindInterfaceFont() {
    if (!FcInit()) return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh-cn"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    // Must come before the set and the pattern are destroyed, as Pick reads the patterns in the
    // set.
    const FontMatch m = Pick(sorted);
    if (sorted) FcFontSetDestroy(sorted);
    FcPatternDestroy(pattern);
    FcFini();  // fontconfig is needed no more
    return m;
}

FontLibrary& FontLibrary::shared() {
    // Never deleted, so references to it hold until the process ends.
    static FontLibrary* library = new FontLibrary;
    return *library;
}

FontLibrary::FontLibrary() : match_(FindInterfaceFont()) {
    if (match_.path.empty()) foundation::Log("ui: no font found");
    else if (!match_.chinese) foundation::Log("ui: no font with Chinese glyphs, using %@", match_.path);
    if (!TTF_WasInit() && TTF_Init() != 0) foundation::Log("ui: %s", TTF_GetError());
}

TTF_Font* FontLibrary::fontOfSize(int size) {
    if (match_.path.empty() || size <= 0) return nullptr;
    const auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(match_.path.c_str(), size, match_.index);
    if (!font) foundation::Log("ui: cannot open %@: %s", match_.path, TTF_GetError());
    // A failed open is stored as nullptr too, so that size is neither tried nor logged again.
    fonts_[size] = font;
    return font;
}

}  // namespace ui
