/*
 * Turns a rectangle of a texture into textured quads. Both init methods end in setTextureRect,
 * which keeps the rectangle's size and the node's content size equal. To draw, appendQuads cuts
 * the rectangle along x and y into runs that stay within one copy of the texture and makes a quad
 * from each pair of runs. draw submits them in one call, while a batch node calls appendQuads
 * itself.
 */
#include "platform/engine/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Renderer.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/TextureCache.h"

namespace engine {

namespace {
// One run of a wrapped axis: where it lies in the sprite and in the texture, in pixels.
struct Span {
    float local0, local1, tex0, tex1;
};

// Calls fn with each run of [start, start + length), split at multiples of period when
// wrapping.
template <class Fn>
void forEachSpan(float start, float length, float period, bool wraps, Fn fn) {
    if (!wraps || period <= 0.0f) {
        fn(Span{0.0f, length, start, start + length});
        return;
    }
    const float end = start + length;
    for (float at = start; at < end;) {
        // floor also finds the tile of a negative start. With start -10, length 50 and period 32,
        // the runs read texture 22 to 32, 0 to 32 and 0 to 8.
        const float tile = std::floor(at / period) * period;
        const float next = std::min(tile + period, end);
        fn(Span{at - start, next - start, at - tile, next - tile});
        at = next;
    }
}
}  // namespace

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

bool Sprite::initWithFile(const std::string& file) {
    auto texture = TextureCache::sharedTextureCache().addImage(file);
    if (!texture) return false;
    // Read before the call, since the pointer is moved away in the same argument list.
    const ui::Size size = texture->contentSize();
    return initWithTexture(std::move(texture), ui::RectMake(0.0f, 0.0f, size.width, size.height));
}

bool Sprite::initWithTexture(std::shared_ptr<Texture2D> texture, ui::Rect rect) {
    if (!texture) return false;
    texture_ = std::move(texture);
    setTextureRect(rect);
    return true;
}

void Sprite::setTextureRect(ui::Rect rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::appendQuads(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, const Renderer& renderer,
                         const AffineTransform& nodeToWorld) const {
    if (!texture_) return;
    const float texW = float(texture_->pixelsWide()), texH = float(texture_->pixelsHigh());
    const float w = rect_.size.width, h = rect_.size.height;
    const SDL_Color color{color_.r, color_.g, color_.b, 255};
    forEachSpan(rect_.origin.x, w, texW, texture_->repeatsS(), [&](const Span& sx) {
        // Rows run down the sprite: the rectangle's first row is its top.
        forEachSpan(rect_.origin.y, h, texH, texture_->repeatsT(), [&](const Span& sy) {
            // Texture rows grow downwards but node y grows upwards, so with h 50 the rows 0 to 10
            // land at y 40 to 50.
            const LocalQuad quad{sx.local0,      h - sy.local1,  sx.local1,      h - sy.local0,
                                 sx.tex0 / texW, sy.tex0 / texH, sx.tex1 / texW, sy.tex1 / texH,
                                 color};
            AppendQuad(vertices, indices, renderer, nodeToWorld, quad);
        });
    });
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Shared by all sprites to reuse their memory, hence cleared before each use.
    static std::vector<SDL_Vertex> vertices;
    static std::vector<int> indices;
    vertices.clear();
    indices.clear();
    appendQuads(vertices, indices, renderer, nodeToWorld);
    renderer.drawGeometry(texture_.get(), blendFunc_, vertices, indices);
}

}  // namespace engine
