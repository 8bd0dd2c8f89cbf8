/*
 * Keeps the picture the director draws and shows it in the window. Each frame the director takes
 * content_ through contentTexture(), which also marks copy_ as out of date; the next draw() shows
 * content_ itself, or brings copy_ up to date and shows that. Both textures belong to the view and
 * are replaced together when its size changes. Layouts and touches reach the director only while
 * this view is the one it holds.
 */
#include "platform/engine/EngineView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Director.h"
#include "platform/ui/Screen.h"

namespace engine {

namespace {
// A missing renderer or a failed query counts as not having the format.
bool rendererHasFormat(SDL_Renderer* renderer, Uint32 format) {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return false;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        if (info.texture_formats[i] == format) return true;
    }
    return false;
}

Uint32 sdlFormat(ColorFormat format) {
    return format == ColorFormat::RGB565 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGBA8888;
}

// A render target shown scaled to the window: sampled at the nearest pixel where the window keeps
// a whole scale, which copies each pixel to a block of pixels.
SDL_Texture* makeShownTarget(SDL_Renderer* renderer, Uint32 format, int w, int h) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (texture && SDL_RenderGetIntegerScale(renderer)) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

// The window's format where RGB565 content would be converted to it at every copy; 0 where not.
Uint32 copyFormatFor(ColorFormat content) {
    const Uint32 window = SDL_GetWindowPixelFormat(ui::Screen::mainScreen().window());
    // RGB565 content in an ARGB8888 window gives ARGB8888. RGBA8888 content, an RGB565 window or
    // an unknown window format gives 0, and the content is then shown without a copy.
    const bool converts = content == ColorFormat::RGB565 && window != SDL_PIXELFORMAT_UNKNOWN &&
                          window != SDL_PIXELFORMAT_RGB565;
    return converts ? window : 0;
}
}  // namespace

std::shared_ptr<EngineView> EngineView::viewWithFrame(const ui::Rect& frame, ColorFormat colorFormat,
                                                      int depthFormat) {
    return std::make_shared<EngineView>(frame, colorFormat, depthFormat);
}

EngineView::EngineView(const ui::Rect& frame, ColorFormat colorFormat, int depthFormat)
    : ui::View(frame), format_(colorFormat), depthFormat_(depthFormat) {
    // Settled once, here, so format_ holds what is really used and contentTexture() can rely on
    // it. Without a renderer at this moment the format also becomes RGBA8888.
    if (format_ == ColorFormat::RGB565 && !rendererHasFormat(sdlRenderer(), SDL_PIXELFORMAT_RGB565)) {
        format_ = ColorFormat::RGBA8888;
    }
}

EngineView::~EngineView() {
    if (content_) SDL_DestroyTexture(content_);
    if (copy_) SDL_DestroyTexture(copy_);
}

SDL_Renderer* EngineView::sdlRenderer() const { return ui::Screen::mainScreen().renderer(); }

SDL_Texture* EngineView::contentTexture() {
    const ui::Size size = bounds().size;
    // Rounded to whole pixels and kept to at least 1, because SDL makes no texture of zero size: a
    // width of 320.6 gives 321, an empty view gives 1 x 1.
    const int w = std::max(1, int(std::lround(size.width))), h = std::max(1, int(std::lround(size.height)));
    // Set before the early return below: the same texture is drawn into anew each frame, so its
    // copy ages even when the size stays.
    copyIsStale_ = true;
    // If making the texture failed, content_ is null and the next call tries again.
    if (content_ && w == contentW_ && h == contentH_) return content_;
    // A pointer handed out earlier is dead from here on, so callers should ask for the texture
    // each frame rather than keep it.
    if (content_) SDL_DestroyTexture(content_);
    if (copy_) SDL_DestroyTexture(copy_);
    SDL_Renderer* renderer = sdlRenderer();
    content_ = makeShownTarget(renderer, sdlFormat(format_), w, h);
    const Uint32 copyFormat = copyFormatFor(format_);
    copy_ = copyFormat ? makeShownTarget(renderer, copyFormat, w, h) : nullptr;
    if (copy_) SDL_SetTextureBlendMode(copy_, SDL_BLENDMODE_NONE);  // opaque, as the content
    contentW_ = w;
    contentH_ = h;
    return content_;
}

bool EngineView::isDirectorsView() const { return Director::sharedDirector()->openGLView().get() == this; }

void EngineView::layoutSubviews() {
    // Other engine views must not change the window size. A view that becomes the director's later
    // has its size read in setOpenGLView().
    if (isDirectorsView()) Director::sharedDirector()->reshape(bounds().size);
}

void EngineView::draw(SDL_Renderer* renderer, const ui::Rect& rect) {
    // Before the director's first frame there is nothing to show.
    if (!content_) return;
    const SDL_FRect dst{rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
    // The whole texture is stretched to the rectangle. shownTexture() may switch render targets,
    // but has put the caller's back by the time this copy runs.
    SDL_RenderCopyF(renderer, shownTexture(renderer), nullptr, &dst);
}

SDL_Texture* EngineView::shownTexture(SDL_Renderer* renderer) {
    if (!copy_) return content_;
    // Redraws of the window between two frames reuse the copy, so the conversion is paid once per
    // drawn frame.
    if (copyIsStale_) {
        // This runs while the window is being composed. Without restoring the target, draw() and
        // whatever follows it would land in copy_.
        SDL_Texture* target = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, copy_);
        SDL_RenderCopy(renderer, content_, nullptr, nullptr);
        SDL_SetRenderTarget(renderer, target);
        copyIsStale_ = false;
    }
    return copy_;
}

void EngineView::dispatch(TouchDispatcher::Phase phase, const ui::TouchSet& touches, const ui::Event* event) {
    // Touches on a view the director does not hold are dropped here.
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
