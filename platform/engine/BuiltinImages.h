#pragma once
// The engine's own images, drawn in code: the rain particle and the frame-rate digits.

#include <SDL_surface.h>

namespace engine {

// A soft round drop, white with alpha falling off from its centre, 32 x 32.
SDL_Surface* DrawRainParticleImage();

// The digits 0 to 9 and a point, each in a cell kDigitWidth x kDigitHeight with a blank
// column pair at its right, side by side, white on transparent.
inline constexpr int kDigitWidth = 10;
inline constexpr int kDigitHeight = 12;
inline constexpr int kDigitGlyphs = 11;  // 0-9 and '.'
SDL_Surface* DrawDigitsImage();

}  // namespace engine
