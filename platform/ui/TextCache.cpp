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

}  // namespace

TextCache& TextCache::shared() {
    static TextCache* cache = new TextCache;
    return *cache;
}

const TextCache::Run* TextCache::runFor(SDL_Renderer* renderer, const std::string& text, int size, Color color) {
    if (text.empty() || !renderer) return nullptr;
    Key key{text, size, Packed(color)};
    const auto it = runs_.find(key);
    if (it != runs_.end()) return it->second.texture ? &it->second : nullptr;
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
    const TextCache::Run* run = TextCache::shared().runFor(renderer, text, size, color);
    if (!run) return;
    const float w = std::min(static_cast<float>(run->width), rect.size.width);
    const float h = std::min(static_cast<float>(run->height), rect.size.height);
    const float x = alignment < 0 ? rect.minX() : alignment > 0 ? rect.maxX() - w : rect.minX() + (rect.size.width - w) / 2;
    const float y = rect.minY() + (rect.size.height - h) / 2;
    // Whole points keep the glyphs sharp.
    const SDL_Rect src{alignment > 0 ? run->width - static_cast<int>(w) : 0, (run->height - static_cast<int>(h)) / 2,
                       static_cast<int>(w), static_cast<int>(h)};
    const SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), src.w, src.h};
    SDL_RenderCopy(renderer, run->texture.get(), &src, &dst);
}

}  // namespace ui
