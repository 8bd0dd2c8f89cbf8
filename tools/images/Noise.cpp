/*
 * Builds repeatable noise by summing octaves, each with twice the cells and half the amplitude of
 * the one before, and dividing by the total weight to stay within 0 to 1. at() scales the position
 * for each octave, octave() blends the four lattice corners around it, and lattice() hashes a
 * corner with the seed and the octave's number.
 */
#include "Noise.h"

#include <cmath>

#include "Shapes.h"

namespace images {

namespace {

std::uint32_t mix(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

}  // namespace

WrappingNoise::WrappingNoise(std::uint32_t seed, int period, int octaves)
    : seed_(seed), period_(period), octaves_(octaves) {}

float WrappingNoise::at(float u, float v) const {
  float sum = 0, weight = 0, amplitude = 1;
  int period = period_;
  for (int o = 0; o < octaves_; ++o) {
    sum += amplitude * octave(u * period, v * period, period, static_cast<std::uint32_t>(o));
    weight += amplitude;
    amplitude *= 0.5f;
    period *= 2;
  }
  return sum / weight;
}

float WrappingNoise::octave(float x, float y, int period, std::uint32_t salt) const {
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = SmoothStep(0, 1, x - x0), fy = SmoothStep(0, 1, y - y0);
  // The second % handles negative columns: with period 8, column -1 becomes 7 and column 8 becomes
  // 0. Rows are not wrapped, so only the horizontal direction repeats.
  auto wrapped = [&](int lx, int ly) { return lattice(((lx % period) + period) % period, ly, salt); };
  float top = wrapped(x0, y0) + (wrapped(x0 + 1, y0) - wrapped(x0, y0)) * fx;
  float bottom = wrapped(x0, y0 + 1) + (wrapped(x0 + 1, y0 + 1) - wrapped(x0, y0 + 1)) * fx;
  return top + (bottom - top) * fy;
}

float WrappingNoise::lattice(int x, int y, std::uint32_t salt) const {
  std::uint32_t h = mix(seed_ ^ mix(static_cast<std::uint32_t>(x) ^ mix(static_cast<std::uint32_t>(y) ^ mix(salt))));
  // The 24 bits kept fit a float exactly, so the result stays below 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1U << 24);
}

}  // namespace images
