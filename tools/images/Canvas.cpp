/*
 * Holds a picture as floating-point RGBA, lays colours over its pixels one call after another, and
 * writes the result as an 8-bit PNG. Each blend() works on what earlier calls left, so their order
 * decides what lies on top. Rounding to bytes waits until savePng(), so stacked layers don't add
 * up rounding errors of 8 bits.
 */
#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace images {

namespace {

std::uint8_t toByte(float v) {
  // Clamping first keeps values outside 0 to 1 from wrapping round in the byte; 0.5 becomes 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

void Canvas::blend(int x, int y, Rgba colour, float coverage) {
  Rgba& d = at(x, y);
  float sa = colour.a * std::clamp(coverage, 0.0f, 1.0f);
  float oa = sa + d.a * (1 - sa);
  // With both layers fully transparent, mix() would divide by zero.
  if (oa <= 0) {
    d = Rgba{};
    return;
  }
  // Straight alpha needs each colour weighted by its alpha and divided by the resulting one: white
  // at coverage 0.5 over opaque black gives 0.5 with alpha 1.
  auto mix = [&](float s, float dst) { return (s * sa + dst * d.a * (1 - sa)) / oa; };
  d = Rgba{mix(colour.r, d.r), mix(colour.g, d.g), mix(colour.b, d.b), oa};
}

bool Canvas::savePng(const std::string& path) const {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    std::fprintf(stderr, "images: %s\n", SDL_GetError());
    return false;
  }
  for (int y = 0; y < height_; ++y) {
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    for (int x = 0; x < width_; ++x) {
      const Rgba& p = at(x, y);
      row[4 * x + 0] = toByte(p.r);
      row[4 * x + 1] = toByte(p.g);
      row[4 * x + 2] = toByte(p.b);
      row[4 * x + 3] = toByte(p.a);
    }
  }
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "images: %s: %s\n", path.c_str(), IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace images
