/*
 * Renders text through SDL_ttf into textures, keeps them by text, size and colour, and draws them
 * into rects. DrawText asks the shared cache for a run at the output's pixel size, then crops and
 * places it in points. Run sizes are in pixels, so they are divided by the pixel scale before they
 * meet the rect.
 */
#include "platform/ui/TextCache.h"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>

#include "platform/ui/Font.h"

namespace ui {

namespace {

std::uint32_t Packed(Color c) {
    return std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | c.a;
}

// Whole output pixels per point of the current target.
float PixelScale(SDL_Renderer* renderer) {
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    // A scale of 1.5 rounds to 2, and anything smaller than 1 counts as 1.
    return std::max(1.0f, std::round(sx));
}

// Snaps to the pixel grid: with k = 2, 3.3 becomes 7 / 2 = 3.5.
float OnPixel(float v, float k) { return std::round(v * k) / k; }

}  // namespace

TextCache& TextCache::shared() {
    // Never deleted, so no texture is destroyed during static teardown at exit.
    static TextCache* cache = new TextCache;
    return *cache;
}

const TextCache::Run* TextCache::runFor(SDL_Renderer* renderer, const std::string& text, int size, Color color) {
    if (text.empty() || !renderer) return nullptr;
    Key key{text, size, Packed(color)};
    const auto it = runs_.find(key);
    if (it != runs_.end()) return it->second.texture ? &it->second : nullptr;
    // The entry goes in before rendering, so a failure leaves one without a texture, and later
    // requests return nullptr at once until purge(). Map entries don't move, so a returned run
    // stays valid until then.
    Run& run = runs_[std::move(key)];
    TTF_Font* font = FontLibrary::shared().fontOfSize(size);
    if (!font) return nullptr;
    ++renders_;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a});
    if (!surface) return nullptr;
    run.texture.reset(SDL_CreateTextureFromSurface(renderer, surface));
    run.width = surface->w;
    run.height = surface->h;
    SDL_FreeSurface(surface);
    if (!run.texture) return nullptr;
    SDL_SetTextureBlendMode(run.texture.get(), SDL_BLENDMODE_BLEND);
    return &run;
}

void DrawText(SDL_Renderer* renderer, const std::string& text, int size, Color color, const Rect& rect, int alignment) {
    // Rendered at the window's pixel scale, so that scaled windows show sharp glyphs.
    const float k = PixelScale(renderer);
    const TextCache::Run* run = TextCache::shared().runFor(renderer, text, static_cast<int>(std::lround(size * k)), color);
    if (!run) return;
    const int w = std::min(run->width, static_cast<int>(rect.size.width * k));
    const int h = std::min(run->height, static_cast<int>(rect.size.height * k));
    const float pw = static_cast<float>(w) / k, ph = static_cast<float>(h) / k;
    const float x = alignment < 0 ? rect.minX() : alignment > 0 ? rect.maxX() - pw : rect.minX() + (rect.size.width - pw) / 2;
    const float y = rect.minY() + (rect.size.height - ph) / 2;
    // Right-aligned text keeps its end: a run of 100 pixels cut to 60 starts at 40. Other
    // alignments keep the start.
    const SDL_Rect src{alignment > 0 ? run->width - w : 0, (run->height - h) / 2, w, h};
    const SDL_FRect dst{OnPixel(x, k), OnPixel(y, k), pw, ph};
    SDL_RenderCopyF(renderer, run->texture.get(), &src, &dst);
}

}  // namespace ui
