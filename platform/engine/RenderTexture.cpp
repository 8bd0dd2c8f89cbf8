/*
 * Redirects drawing into a texture by pushing it on the director's renderer in begin() and popping
 * it in end(). The drawing_ flag pairs the two: a second begin() or end() in a row does nothing,
 * and visit() and drawColorStrip() draw only between them. Since targets form a stack, nested
 * render textures must end in the reverse order of their begins.
 */
#include "platform/engine/RenderTexture.h"

#include <algorithm>

#include "platform/engine/Director.h"
#include "platform/engine/Node.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture2D.h"

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::renderTextureWithWidthAndHeight(int width, int height) {
    auto texture = Texture2D::renderTarget(Director::sharedDirector()->sdlRenderer(), width, height,
                                           PixelFormat::RGBA8888);
    if (!texture) return nullptr;
    return std::make_shared<RenderTexture>(std::move(texture));
}

RenderTexture::RenderTexture(std::shared_ptr<Texture2D> texture) : texture_(std::move(texture)) {}

// Destroyed in mid-drawing, it still gives the renderer back its previous target.
RenderTexture::~RenderTexture() { end(); }

void RenderTexture::begin() {
    if (drawing_) return;
    drawing_ = true;
    const ui::Size stored = ui::SizeMake(float(texture_->pixelsWide()), float(texture_->pixelsHigh()));
    Director::sharedDirector()->renderer().pushTarget(texture_->sdlTexture(), stored, false);
}

void RenderTexture::beginWithClear(Color4F color) {
    // SDL clears whatever target is current, so the texture has to be pushed first.
    begin();
    SDL_Renderer* sdl = Director::sharedDirector()->sdlRenderer();
    const SDL_Color c = ToSDLColor(color);
    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
    SDL_RenderClear(sdl);
}

void RenderTexture::visit(Node& node) {
    if (drawing_) node.visit(Director::sharedDirector()->renderer(), AffineTransform::identity());
}

void RenderTexture::drawColorStrip(const std::vector<ui::Point>& points, const std::vector<Color4F>& colors) {
    if (!drawing_) return;
    Renderer& renderer = Director::sharedDirector()->renderer();
    const std::size_t n = std::min(points.size(), colors.size());
    std::vector<SDL_Vertex> vertices;
    for (std::size_t i = 0; i < n; ++i) vertices.push_back({renderer.toTarget(points[i]), ToSDLColor(colors[i]), {}});
    std::vector<int> indices;
    // Five points give (0, 1, 2), (1, 2, 3) and (2, 3, 4); fewer than three give no indices, and
    // drawGeometry() then returns at once.
    for (int i = 0; i + 2 < int(n); ++i) indices.insert(indices.end(), {i, i + 1, i + 2});
    renderer.drawGeometry(nullptr, kBlendFuncDefault, vertices, indices);
}

void RenderTexture::end() {
    if (!drawing_) return;
    drawing_ = false;
    Director::sharedDirector()->renderer().popTarget();
}

}  // namespace engine
