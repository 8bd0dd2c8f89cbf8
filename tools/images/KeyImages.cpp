// The keys and the play bar.
#include "GameImages.h"
#include "Shapes.h"

namespace images {

namespace {

Rgba grey(float v, float a = 1) { return Rgba{v, v, v, a}; }

// Brightness of a white key's face at row y: a faint shadow under the top edge, a slow
// fall towards the front and a darker front lip.
float whiteFace(float y, float h) {
  float shade = 0.985f - 0.035f * (y / h);
  shade -= 0.10f * (1 - SmoothStep(0, 8, y));
  shade -= 0.07f * SmoothStep(h - 12, h - 6, y);
  return shade;
}

// A black key's face: a darker body with a lighter top face between bevelled sides and a
// lit front bevel.
float blackFace(float x, float y, float w, float h) {
  float side = 5, front = 11;
  float inSide = SmoothStep(side - 2, side, x) * SmoothStep(side - 2, side, w - x);
  float inFront = 1 - SmoothStep(h - front - 2, h - front + 1, y);
  float top = 0.27f + 0.08f * (y / h);
  float bevel = 0.13f + 0.04f * (y / h);
  float lip = 0.40f - 0.16f * SmoothStep(h - front, h, y);
  float face = bevel + (top - bevel) * inSide;
  return face + (lip - face) * (1 - inFront) * inSide;
}

}  // namespace

Canvas DrawWhiteKey() {
  const int w = 60, h = 160;
  const Box body{0, -4, w, h};
  return Painted(w, h, [&](Canvas& c, int x, int y, float px, float py) {
    c.blend(x, y, grey(0.12f), 1);
    c.blend(x, y, grey(whiteFace(py, h)), Coverage(RoundedBoxDistance(px, py, body, 4)));
    if (x == 0) c.blend(x, y, grey(0.62f), 1);
    if (x == w - 1) c.blend(x, y, grey(0.30f), 1);
  });
}

Canvas DrawBlackKey() {
  const int w = 36, h = 100;
  const Box body{0, -4, w, h}, face{1, -4, w - 1.0f, h - 1.0f};
  return Painted(w, h, [&](Canvas& c, int x, int y, float px, float py) {
    c.blend(x, y, grey(0.08f), Coverage(RoundedBoxDistance(px, py, body, 3)));
    c.blend(x, y, grey(blackFace(px, py, w, h)), Coverage(RoundedBoxDistance(px, py, face, 2.5f)));
  });
}

Canvas DrawPlayBar() {
  return Painted(480, 20, [](Canvas& c, int x, int y, float, float) { c.blend(x, y, grey(1), 1); });
}

}  // namespace images
