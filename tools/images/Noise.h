#pragma once
// Seeded value noise that wraps around horizontally.

#include <cstdint>

namespace images {

class WrappingNoise {
 public:
  // `period` lattice cells across at the coarsest octave; each octave doubles it.
  WrappingNoise(std::uint32_t seed, int period, int octaves);

  // Noise from 0 to 1 at (u, v), u in [0, 1) across one period; f(0, v) = f(1, v).
  float at(float u, float v) const;

 private:
  float octave(float x, float y, int period, std::uint32_t salt) const;
  float lattice(int x, int y, std::uint32_t salt) const;

  std::uint32_t seed_;
  int period_;
  int octaves_;
};

}  // namespace images
