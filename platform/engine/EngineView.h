#pragma once
// The engine's view: a ui view whose content is a render target, as large as its bounds,
// that the director draws each of its frames into; the compositor shows the last frame
// drawn, through a copy in the window's format where the content is RGB565 (converted once
// a frame, unscaled). Its touches go to the director's touch dispatcher; each layout hands
// the director the new window size.

#include <memory>

#include "platform/engine/TouchDispatcher.h"
#include "platform/ui/View.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The colour buffer: RGB565 where the renderer can draw into it, else RGBA8888.
enum class ColorFormat { RGB565, RGBA8888 };

class EngineView : public ui::View {
public:
    // depthFormat: bits of depth asked for (the 2D drawing uses none).
    static std::shared_ptr<EngineView> viewWithFrame(const ui::Rect& frame,
                                                     ColorFormat colorFormat = ColorFormat::RGB565,
                                                     int depthFormat = 0);

    EngineView(const ui::Rect& frame, ColorFormat colorFormat, int depthFormat);
    ~EngineView() override;

    // The format of the content, as granted.
    ColorFormat pixelFormat() const { return format_; }
    int depthFormat() const { return depthFormat_; }
    SDL_Renderer* sdlRenderer() const;
    // The render target, made anew when the bounds' size changes; nullptr without a renderer.
    // Handing it out marks the content as drawn anew.
    SDL_Texture* contentTexture();

    void layoutSubviews() override;
    void draw(SDL_Renderer* renderer, const ui::Rect& rect) override;

    void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;
    void touchesMoved(const ui::TouchSet& touches, const ui::Event* event) override;
    void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;
    void touchesCancelled(const ui::TouchSet& touches, const ui::Event* event) override;

private:
    bool isDirectorsView() const;
    // The director's touch dispatcher takes the touches of the director's view.
    void dispatch(TouchDispatcher::Phase phase, const ui::TouchSet& touches, const ui::Event* event);
    // The texture to show: the content, or its copy in the window's format brought up to date.
    SDL_Texture* shownTexture(SDL_Renderer* renderer);

    ColorFormat format_;
    int depthFormat_;
    SDL_Texture* content_ = nullptr;
    SDL_Texture* copy_ = nullptr;
    bool copyIsStale_ = true;
    int contentW_ = 0, contentH_ = 0;
};

}  // namespace engine
