/*
 * Keeps a stack of drawing targets and turns node-space quads into triangles for SDL. AppendQuad()
 * converts corners with the current target's size and direction, and drawGeometry() submits them;
 * both must therefore happen under the same target, with no push or pop between.
 */
#include "platform/engine/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Texture2D.h"

namespace engine {

void Renderer::pushTarget(SDL_Texture* texture, ui::Size size, bool flipY) {
    targets_.push_back({texture, size, flipY});
    SDL_SetRenderTarget(renderer_, texture);
}

void Renderer::popTarget() {
    if (!targets_.empty()) targets_.pop_back();
    // With the stack empty, current() is the default target, whose null texture selects the
    // renderer's own output.
    SDL_SetRenderTarget(renderer_, current().texture);
}

void Renderer::drawGeometry(const Texture2D* texture, BlendFunc blend, const std::vector<SDL_Vertex>& vertices,
                            const std::vector<int>& indices) {
    if (!renderer_ || indices.empty()) return;
    const SDL_BlendMode mode = BlendModeFor(blend);
    SDL_Texture* sdlTexture = texture ? texture->sdlTexture() : nullptr;
    // SDL takes the blend mode from the texture for textured triangles and from the renderer's
    // draw state for plain ones.
    if (sdlTexture) {
        // Renderers without custom modes fall back to ordinary blending.
        if (SDL_SetTextureBlendMode(sdlTexture, mode) != 0) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    } else if (SDL_SetRenderDrawBlendMode(renderer_, mode) != 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, sdlTexture, vertices.data(), int(vertices.size()), indices.data(),
                       int(indices.size()));
    ++drawCalls_;
}

SDL_Color ToSDLColor(Color4F color) {
    // Without the clamp 1.2 would become 306 and wrap to 50 as a byte; 0.5 gives 127.5, rounded to
    // 128.
    const auto byte = [](float c) { return Uint8(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

bool AppendQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, const Renderer& renderer,
                const AffineTransform& nodeToWorld, const LocalQuad& q) {
    // Bottom left, bottom right, top left, top right.
    const SDL_FPoint p[4] = {renderer.toTarget(nodeToWorld.apply({q.x0, q.y0})),
                             renderer.toTarget(nodeToWorld.apply({q.x1, q.y0})),
                             renderer.toTarget(nodeToWorld.apply({q.x0, q.y1})),
                             renderer.toTarget(nodeToWorld.apply({q.x1, q.y1}))};
    // The box is taken over all four corners, since a y flip or a negative scale changes which of
    // them is lowest.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const SDL_FPoint& c : p) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    if (!renderer.overlapsTarget(minX, minY, maxX, maxY)) return false;
    // Indices count from the vertices already there, so a second quad uses 4, 5, 6 and 5, 7, 6.
    const int base = int(vertices.size());
    vertices.push_back({p[0], q.color, {q.u0, q.v1}});
    vertices.push_back({p[1], q.color, {q.u1, q.v1}});
    vertices.push_back({p[2], q.color, {q.u0, q.v0}});
    vertices.push_back({p[3], q.color, {q.u1, q.v0}});
    for (int i : {0, 1, 2, 1, 3, 2}) indices.push_back(base + i);
    return true;
}

}  // namespace engine
