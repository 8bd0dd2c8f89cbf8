#pragma once
// Blend functions as source and destination factors, for textures with premultiplied
// colours: the default {One, OneMinusSrcAlpha} is ordinary alpha blending.

#include <SDL_blendmode.h>

namespace engine {

enum class BlendFactor {
    Zero, One, SrcColor, OneMinusSrcColor, SrcAlpha, OneMinusSrcAlpha,
    DstAlpha, OneMinusDstAlpha, DstColor, OneMinusDstColor,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendFuncDefault{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc kBlendFuncMultiply{BlendFactor::DstColor, BlendFactor::Zero};

// The SDL blend mode that draws a straight-alpha texture the way the function draws its
// premultiplied form. The common functions map to SDL's standard modes, which every
// renderer has: the default to BLEND, {DstColor, Zero} to MOD (the destination alpha is kept
// rather than multiplied), additive ones to ADD, {One, Zero} to NONE. Any other pair becomes
// a custom mode, which the software renderer refuses (see Renderer).
SDL_BlendMode BlendModeFor(BlendFunc func);

}  // namespace engine
