/*
 * Draws small white images in code, with the shape held entirely in the alpha channel. Both
 * functions return a new surface that the caller must free, or null if SDL could not create it.
 */
#include "platform/engine/BuiltinImages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {
SDL_Surface* newRGBA(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32); }

// RGBA32 stores the bytes as R, G, B, A on every platform, so px[3] is the alpha. Rows are found
// by pitch, which may exceed 4 bytes times the width. The caller must keep x and y inside the
// surface.
void put(SDL_Surface* s, int x, int y, std::uint8_t alpha) {
    auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
    std::uint8_t* px = row + x * 4;
    px[0] = px[1] = px[2] = 255;
    px[3] = alpha;
}

// Each glyph on a 4 x 6 grid, one row a string, '#' lit.
using Glyph = std::array<const char*, 6>;
// The index is the digit itself, and entry 10 is the dot.
constexpr std::array<Glyph, kDigitGlyphs> kGlyphs{{
    {"####", "#..#", "#..#", "#..#", "#..#", "####"},
    {"..#.", ".##.", "..#.", "..#.", "..#.", ".###"},
    {"####", "...#", "####", "#...", "#...", "####"},
    {"####", "...#", ".###", "...#", "...#", "####"},
    {"#..#", "#..#", "####", "...#", "...#", "...#"},
    {"####", "#...", "####", "...#", "...#", "####"},
    {"####", "#...", "####", "#..#", "#..#", "####"},
    {"####", "...#", "..#.", ".#..", ".#..", ".#.."},
    {"####", "#..#", "####", "#..#", "#..#", "####"},
    {"####", "#..#", "####", "...#", "...#", "####"},
    {"....", "....", "....", "....", "....", ".#.."},
}};
}  // namespace

SDL_Surface* DrawRainParticleImage() {
    constexpr int kSize = 32;
    SDL_Surface* s = newRGBA(kSize, kSize);
    if (!s) return nullptr;
    // The centre, 15.5, falls between the four middle pixels, which keeps the spot symmetrical.
    const float c = (kSize - 1) / 2.0f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float d = std::hypot(x - c, y - c) / (kSize / 2.0f);
            const float alpha = std::clamp(1.0f - d, 0.0f, 1.0f);
            // Squaring makes the fade steeper: a middle pixel has d of about 0.044 and gets 232,
            // while a corner has d of about 1.37, clamped to 0.
            put(s, x, y, std::uint8_t(alpha * alpha * 255.0f));
        }
    }
    return s;
}

SDL_Surface* DrawDigitsImage() {
    SDL_Surface* s = newRGBA(kDigitWidth * kDigitGlyphs, kDigitHeight);
    if (!s) return nullptr;
    // Unlit grid cells are skipped below, so the surface must start out transparent.
    SDL_FillRect(s, nullptr, 0);
    // Each grid cell is 2 x 2 pixels.
    for (int g = 0; g < kDigitGlyphs; ++g) {
        for (int row = 0; row < 6; ++row) {
            for (int col = 0; col < 4; ++col) {
                if (kGlyphs[g][row][col] != '#') continue;
                for (int dy = 0; dy < 2; ++dy) {
                    // Glyph 1, row 0, column 2 fills x = kDigitWidth + 4 and + 5, y = 0 and 1. A
                    // glyph covers 8 x 12 pixels, so a smaller kDigitWidth would make neighbours
                    // overlap.
                    for (int dx = 0; dx < 2; ++dx) put(s, g * kDigitWidth + col * 2 + dx, row * 2 + dy, 255);
                }
            }
        }
    }
    return s;
}

}  // namespace engine
