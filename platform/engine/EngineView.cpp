/*
 * Links one ui view to the director in both directions. The director asks for contentTexture()
 * when it draws a frame and renders into it; draw() later copies that texture to the screen, so
 * the two need not happen together. Sizes and touches pass the other way, and only while the
 * director holds this very view. The texture belongs to the view, the renderer to the main screen.
 */
#include "platform/engine/EngineView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Director.h"
#include "platform/ui/Screen.h"

namespace engine {

namespace {
bool rendererHasFormat(SDL_Renderer* renderer, Uint32 format) {
    SDL_RendererInfo info;
    // No renderer or a failed query counts as no support, which sends the constructor to RGBA8888.
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return false;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        if (info.texture_formats[i] == format) return true;
    }
    return false;
}

Uint32 sdlFormat(ColorFormat format) {
    return format == ColorFormat::RGB565 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGBA8888;
}
}  // namespace

std::shared_ptr<EngineView> EngineView::viewWithFrame(const ui::Rect& frame, ColorFormat colorFormat,
                                                      int depthFormat) {
    return std::make_shared<EngineView>(frame, colorFormat, depthFormat);
}

EngineView::EngineView(const ui::Rect& frame, ColorFormat colorFormat, int depthFormat)
    : ui::View(frame), format_(colorFormat), depthFormat_(depthFormat) {
    if (format_ == ColorFormat::RGB565 && !rendererHasFormat(sdlRenderer(), SDL_PIXELFORMAT_RGB565)) {
        format_ = ColorFormat::RGBA8888;
    }
}

EngineView::~EngineView() {
    if (content_) SDL_DestroyTexture(content_);
}

SDL_Renderer* EngineView::sdlRenderer() const { return ui::Screen::mainScreen().renderer(); }

// Ask for it at each frame: a size change destroys the texture handed out before.
SDL_Texture* EngineView::contentTexture() {
    const ui::Size size = bounds().size;
    // SDL refuses a texture with a side of 0, so bounds of 320.4 x 0 give 320 x 1.
    const int w = std::max(1, int(std::lround(size.width))), h = std::max(1, int(std::lround(size.height)));
    if (content_ && w == contentW_ && h == contentH_) return content_;
    if (content_) SDL_DestroyTexture(content_);
    // A failed creation leaves content_ null, so the next call tries again.
    content_ = SDL_CreateTexture(sdlRenderer(), sdlFormat(format_), SDL_TEXTUREACCESS_TARGET, w, h);
    contentW_ = w;
    contentH_ = h;
    return content_;
}

bool EngineView::isDirectorsView() const { return Director::sharedDirector()->openGLView().get() == this; }

void EngineView::layoutSubviews() {
    // The texture is left as it is; the next contentTexture() call notices the new size, and until
    // then draw() stretches the old one.
    if (isDirectorsView()) Director::sharedDirector()->reshape(bounds().size);
}

void EngineView::draw(SDL_Renderer* renderer, const ui::Rect& rect) {
    if (!content_) return;
    const SDL_FRect dst{rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
    SDL_RenderCopyF(renderer, content_, nullptr, &dst);
}

void EngineView::dispatch(TouchDispatcher::Phase phase, const ui::TouchSet& touches, const ui::Event* event) {
    if (isDirectorsView()) Director::sharedDirector()->touchDispatcher().dispatch(phase, touches, event);
}

void EngineView::touchesBegan(const ui::TouchSet& touches, const ui::Event* event) {
    dispatch(TouchDispatcher::Phase::Began, touches, event);
}

void EngineView::touchesMoved(const ui::TouchSet& touches, const ui::Event* event) {
    dispatch(TouchDispatcher::Phase::Moved, touches, event);
}

void EngineView::touchesEnded(const ui::TouchSet& touches, const ui::Event* event) {
    dispatch(TouchDispatcher::Phase::Ended, touches, event);
}

void EngineView::touchesCancelled(const ui::TouchSet& touches, const ui::Event* event) {
    dispatch(TouchDispatcher::Phase::Cancelled, touches, event);
}

}  // namespace engine
