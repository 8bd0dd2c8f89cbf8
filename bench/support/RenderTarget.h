#pragma once
// A 480 x 320 renderer to draw on: the software one on a surface, or GL on a hidden window
// (where SDL_VIDEODRIVER=offscreen gives one).

#include <SDL.h>

namespace bench_support {

class RenderTarget {
public:
    explicit RenderTarget(bool gl) {
        if (gl) {
            SDL_InitSubSystem(SDL_INIT_VIDEO);
            window_ = SDL_CreateWindow("bench", 0, 0, 480, 320, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
            if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        } else {
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGBA8888);
            renderer_ = SDL_CreateSoftwareRenderer(surface_);
        }
    }
    ~RenderTarget() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace bench_support
