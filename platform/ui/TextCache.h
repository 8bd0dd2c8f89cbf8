#pragma once
// Rendered text: each run of UTF-8 text at a size and colour is rendered once into a texture
// and kept, so that a steady frame renders no new text.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <SDL_render.h>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace ui {

class TextCache {
public:
    struct Run {
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture{nullptr, SDL_DestroyTexture};
        int width = 0;
        int height = 0;
    };

    static TextCache& shared();

    // The run, rendered on first request; nullptr for empty text or without a font.
    const Run* runFor(SDL_Renderer* renderer, const std::string& text, int size, Color color);
    // Runs rendered so far (not the ones found in the cache).
    std::size_t renderCount() const { return renders_; }
    std::size_t size() const { return runs_.size(); }
    void purge() { runs_.clear(); }

private:
    using Key = std::tuple<std::string, int, std::uint32_t>;
    std::map<Key, Run> runs_;
    std::size_t renders_ = 0;
};

// Draws text in a colour within rect: aligned horizontally by alignment (-1 left, 0 centre,
// 1 right), centred vertically, cut off at the rect's edges.
void DrawText(SDL_Renderer* renderer, const std::string& text, int size, Color color, const Rect& rect, int alignment);

}  // namespace ui
