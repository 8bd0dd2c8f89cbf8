#pragma once
// A texture on the director's renderer: its stored size in pixels (a render target's sides
// are enlarged to powers of two), the size of its content, its pixel format and its
// parameters. Colours are stored straight (not premultiplied); see BlendFunc.h.

#include <memory>

#include <SDL_render.h>

#include "platform/ui/Geometry.h"

namespace engine {

enum class PixelFormat { RGBA8888, RGB565, RGBA4444, RGB5A1, RGB888 };

Uint32 SDLFormatFor(PixelFormat format);

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { ClampToEdge, Repeat };

struct TexParams {
    TextureFilter minFilter = TextureFilter::Linear;
    TextureFilter magFilter = TextureFilter::Linear;
    TextureWrap wrapS = TextureWrap::ClampToEdge;
    TextureWrap wrapT = TextureWrap::ClampToEdge;
};

class Texture2D {
public:
    // The format for textures made from images with alpha (RGBA8888 at start); images
    // without alpha are stored as RGB888.
    static void setDefaultAlphaPixelFormat(PixelFormat format);
    static PixelFormat defaultAlphaPixelFormat();

    // Copies an image into a new texture; nullptr when the renderer refuses it.
    static std::shared_ptr<Texture2D> textureWithSurface(SDL_Renderer* renderer, SDL_Surface* surface);
    // A render target of at least the given size, sides stored at the next power of two.
    static std::shared_ptr<Texture2D> renderTarget(SDL_Renderer* renderer, int width, int height,
                                                   PixelFormat format);

    Texture2D(SDL_Texture* texture, int pixelsWide, int pixelsHigh, ui::Size contentSize, PixelFormat format);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    SDL_Texture* sdlTexture() const { return texture_; }
    int pixelsWide() const { return pixelsWide_; }
    int pixelsHigh() const { return pixelsHigh_; }
    // The content's size in points (content scale 1: pixels).
    ui::Size contentSize() const { return contentSize_; }
    PixelFormat pixelFormat() const { return format_; }

    // Filtering applies at once; repeat is drawn by the sprites (SDL has no wrap mode).
    void setTexParameters(const TexParams& params);
    bool repeatsS() const { return params_.wrapS == TextureWrap::Repeat; }
    bool repeatsT() const { return params_.wrapT == TextureWrap::Repeat; }

private:
    SDL_Texture* texture_;
    int pixelsWide_, pixelsHigh_;
    ui::Size contentSize_;
    PixelFormat format_;
    TexParams params_;
};

int NextPowerOfTwo(int value);

}  // namespace engine
