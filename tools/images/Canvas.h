#pragma once
// An RGBA picture in floating point, written out as PNG.

#include <string>
#include <vector>

namespace images {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;  // each 0 to 1, straight (not premultiplied) alpha
};

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Row 0 is the top row of the image.
  Rgba& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // Lays `colour` over the pixel with the given coverage (0 to 1), source-over.
  void blend(int x, int y, Rgba colour, float coverage);

  // False, with SDL's error logged, when the file can't be written.
  bool savePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

// A new canvas, each pixel painted by paint(canvas, x, y, cx, cy), (cx, cy) its centre.
template <class Paint>
Canvas Painted(int width, int height, Paint paint) {
  Canvas c(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) paint(c, x, y, x + 0.5f, y + 0.5f);
  }
  return c;
}

}  // namespace images
