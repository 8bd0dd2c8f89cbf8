/*
 * Computes signed distances from points to shapes and turns them into coverage for smooth edges,
 * with an easing curve for shading.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace images {

float RoundedBoxDistance(float x, float y, Box box, float radius) {
  float cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  // The box is shrunk by the radius here and grown back by the final subtraction, which rounds the
  // corners. The radius must not exceed half the shorter side.
  float hx = (box.right - box.left) / 2 - radius, hy = (box.bottom - box.top) / 2 - radius;
  float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  // The min() term counts only inside the shrunk box: the centre of a 10 x 10 box with radius 2
  // gives 0 - 3 - 2 = -5.
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float CircleDistance(float x, float y, float cx, float cy, float radius) {
  return std::hypot(x - cx, y - cy) - radius;
}

float Coverage(float distance, float softness) {
  return std::clamp(0.5f - distance / softness, 0.0f, 1.0f);
}

float SmoothStep(float edge0, float edge1, float v) {
  // The two edges must differ, as their difference is the divisor.
  float t = std::clamp((v - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace images
