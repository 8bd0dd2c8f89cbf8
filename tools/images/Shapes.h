#pragma once
// Signed distances of simple shapes and the coverage of a pixel by them.

namespace images {

struct Box {
  float left, top, right, bottom;  // in pixels, y downwards
};

// Distance from (x, y) to the edge of `box` with corners rounded by `radius`;
// negative inside.
float RoundedBoxDistance(float x, float y, Box box, float radius);

// Distance from (x, y) to the edge of the circle; negative inside.
float CircleDistance(float x, float y, float cx, float cy, float radius);

// Coverage from a signed distance: 1 well inside, 0 well outside, a linear ramp
// `softness` pixels wide centred on the edge.
float Coverage(float distance, float softness = 1.0f);

// 0 at `edge0`, 1 at `edge1`, smooth in between.
float SmoothStep(float edge0, float edge1, float v);

}  // namespace images
