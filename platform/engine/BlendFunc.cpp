/*
 * Picks the SDL blend mode for a pair of factors. The pairs with a standard mode are tested first,
 * and only what is left is composed as a custom mode.
 */
#include "platform/engine/BlendFunc.h"

namespace engine {

namespace {
SDL_BlendFactor sdlFactor(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return SDL_BLENDFACTOR_ZERO;
        case BlendFactor::One: return SDL_BLENDFACTOR_ONE;
        case BlendFactor::SrcColor: return SDL_BLENDFACTOR_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstAlpha: return SDL_BLENDFACTOR_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
        case BlendFactor::DstColor: return SDL_BLENDFACTOR_DST_COLOR;
        case BlendFactor::OneMinusDstColor: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    }
    // Reached only by a value outside the enumeration; the switch has no default.
    return SDL_BLENDFACTOR_ONE;
}
}  // namespace

SDL_BlendMode BlendModeFor(BlendFunc func) {
    using F = BlendFactor;
    // BLEND itself multiplies the source colour by its alpha, so both source factors give the same
    // result for a straight-alpha texture.
    if (func.dst == F::OneMinusSrcAlpha && (func.src == F::One || func.src == F::SrcAlpha)) {
        return SDL_BLENDMODE_BLEND;
    }
    // Both pairs produce the same colour, source times destination: one scales the source by the
    // destination, the other the destination by the source.
    if (func == kBlendFuncMultiply || func == BlendFunc{F::Zero, F::SrcColor}) return SDL_BLENDMODE_MOD;
    if (func.dst == F::One && (func.src == F::One || func.src == F::SrcAlpha)) return SDL_BLENDMODE_ADD;
    if (func == BlendFunc{F::One, F::Zero}) return SDL_BLENDMODE_NONE;
    // The same two factors serve for colour and for alpha.
    return SDL_ComposeCustomBlendMode(sdlFactor(func.src), sdlFactor(func.dst), SDL_BLENDOPERATION_ADD,
                                      sdlFactor(func.src), sdlFactor(func.dst), SDL_BLENDOPERATION_ADD);
}

}  // namespace engine
