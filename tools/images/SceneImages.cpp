// The pause icon, the falling note and the background's noise.
#include "GameImages.h"
#include "Noise.h"
#include "Shapes.h"

namespace images {

Canvas DrawPauseIcon() {
  const int size = 30;
  const float centre = size / 2.0f;
  return Painted(size, size, [&](Canvas& c, int x, int y, float px, float py) {
    float d = CircleDistance(px, py, centre, centre, 14);
    c.blend(x, y, Rgba{0.05f, 0.05f, 0.08f, 0.72f}, Coverage(d));
    // The difference of the two coverages leaves a white ring 2 pixels wide inside the rim: it is
    // 1 at d = -1 and 0 at d = -3.
    c.blend(x, y, Rgba{1, 1, 1, 1}, Coverage(d) - Coverage(d + 2));
    for (float bar : {centre - 4.5f, centre + 4.5f}) {
      // The bars span x from 8 to 13 and from 17 to 22, leaving a gap of 4 pixels.
      Box box{bar - 2.5f, centre - 7.5f, bar + 2.5f, centre + 7.5f};
      c.blend(x, y, Rgba{1, 1, 1, 1}, Coverage(RoundedBoxDistance(px, py, box, 1)));
    }
  });
}

Canvas DrawNote() {
  const int w = 40, h = 24;
  const Box box{1.5f, 1.5f, w - 1.5f, h - 1.5f};
  return Painted(w, h, [&](Canvas& c, int x, int y, float px, float py) {
    float d = RoundedBoxDistance(px, py, box, 8);
    float shade = 1.0f - 0.10f * SmoothStep(0, h, py) - 0.06f * SmoothStep(-5, 0, d);
    // The 3-pixel ramp reaches 1.5 pixels beyond the box, just the margin left around it, so the
    // straight sides fade out fully at the image's edge.
    c.blend(x, y, Rgba{shade, shade, shade, 1}, Coverage(d, 3));
  });
}

Canvas DrawNoise() {
  const int w = 512, h = 256;
  const WrappingNoise noise(20261229, 8, 5);
  return Painted(w, h, [&](Canvas& c, int x, int y, float, float) {
    // Both coordinates are divided by the width to keep the cells square: the coarsest octave has
    // 8 cells across and 4 down, each 64 pixels wide.
    float v = noise.at(static_cast<float>(x) / w, static_cast<float>(y) / w);
    float grey = 0.55f + 0.45f * SmoothStep(0.2f, 0.8f, v);
    c.at(x, y) = Rgba{grey, grey, grey, 1};
  });
}

}  // namespace images
