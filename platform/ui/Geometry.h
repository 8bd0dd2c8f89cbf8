#pragma once
// Geometry in points: points, sizes, rectangles with their origin at the top left.

namespace ui {

struct Point {
    float x = 0.0f, y = 0.0f;
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0.0f, height = 0.0f;
    bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;
    bool operator==(const Rect&) const = default;

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
};

inline Point PointMake(float x, float y) { return {x, y}; }
inline Size SizeMake(float width, float height) { return {width, height}; }
inline Rect RectMake(float x, float y, float width, float height) { return {{x, y}, {width, height}}; }

inline constexpr Rect RectZero{};

// The min edges lie inside, the max edges outside.
inline bool RectContainsPoint(const Rect& r, Point p) {
    return p.x >= r.minX() && p.x < r.maxX() && p.y >= r.minY() && p.y < r.maxY();
}

inline bool RectIsEmpty(const Rect& r) { return r.size.width <= 0.0f || r.size.height <= 0.0f; }

// The common part of two rectangles; empty when they do not overlap.
Rect RectIntersection(const Rect& a, const Rect& b);

}  // namespace ui
