/*
 * Creates SDL textures from surfaces or as render targets and owns them until destruction. Both
 * factories return nullptr on failure, and otherwise set alpha blending and apply the default
 * parameters. The stored pixel size and the content size are kept apart because a render target
 * may be larger than what was asked for.
 */
#include "platform/engine/Texture2D.h"

namespace engine {

namespace {
PixelFormat gDefaultAlphaFormat = PixelFormat::RGBA8888;

bool hasAlpha(const SDL_Surface* surface) {
    // A colour key marks transparent pixels without an alpha mask, so it counts as alpha too.
    return surface->format->Amask != 0 || SDL_HasColorKey(const_cast<SDL_Surface*>(surface));
}
}  // namespace

Uint32 SDLFormatFor(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888: return SDL_PIXELFORMAT_RGBA8888;
        case PixelFormat::RGB565: return SDL_PIXELFORMAT_RGB565;
        case PixelFormat::RGBA4444: return SDL_PIXELFORMAT_RGBA4444;
        case PixelFormat::RGB5A1: return SDL_PIXELFORMAT_RGBA5551;
        case PixelFormat::RGB888: return SDL_PIXELFORMAT_RGB888;
    }
    // Reached only by a value outside the enumeration.
    return SDL_PIXELFORMAT_RGBA8888;
}

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) { gDefaultAlphaFormat = format; }

PixelFormat Texture2D::defaultAlphaPixelFormat() { return gDefaultAlphaFormat; }

int NextPowerOfTwo(int value) {
    // Doubles from 1 until the value is reached: 5 gives 8, 8 stays 8, and zero or less gives 1.
    // The value must not exceed the largest power of two an int can hold.
    int p = 1;
    while (p < value) p <<= 1;
    return p;
}

std::shared_ptr<Texture2D> Texture2D::textureWithSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!renderer || !surface) return nullptr;
    const PixelFormat format = hasAlpha(surface) ? gDefaultAlphaFormat : PixelFormat::RGB888;
    // SDL_UpdateTexture copies raw bytes without converting them, so the surface must first have
    // the texture's own format.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDLFormatFor(format), 0);
    if (!converted) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDLFormatFor(format), SDL_TEXTUREACCESS_STATIC, converted->w, converted->h);
    if (texture) SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch);
    // The size must be copied out before the surface is freed; the caller's surface is left to the
    // caller.
    const int w = converted->w, h = converted->h;
    SDL_FreeSurface(converted);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto result = std::make_shared<Texture2D>(texture, w, h, ui::SizeMake(float(w), float(h)), format);
    result->setTexParameters({});
    return result;
}

std::shared_ptr<Texture2D> Texture2D::renderTarget(SDL_Renderer* renderer, int width, int height,
                                                   PixelFormat format) {
    if (!renderer || width <= 0 || height <= 0) return nullptr;
    // Asking for 480 by 320 stores 512 by 512, while the content size remains 480 by 320.
    const int w = NextPowerOfTwo(width), h = NextPowerOfTwo(height);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDLFormatFor(format), SDL_TEXTUREACCESS_TARGET, w, h);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto result = std::make_shared<Texture2D>(texture, w, h, ui::SizeMake(float(width), float(height)), format);
    result->setTexParameters({});
    return result;
}

Texture2D::Texture2D(SDL_Texture* texture, int pixelsWide, int pixelsHigh, ui::Size contentSize,
                     PixelFormat format)
    : texture_(texture), pixelsWide_(pixelsWide), pixelsHigh_(pixelsHigh), contentSize_(contentSize),
      format_(format) {}

Texture2D::~Texture2D() { SDL_DestroyTexture(texture_); }

void Texture2D::setTexParameters(const TexParams& params) {
    params_ = params;
    // SDL has one scale mode for a texture, so a linear choice for either filter makes both
    // directions linear.
    const bool linear = params.magFilter == TextureFilter::Linear || params.minFilter == TextureFilter::Linear;
    SDL_SetTextureScaleMode(texture_, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

}  // namespace engine
