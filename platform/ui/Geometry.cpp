/*
 * Intersects rectangles by taking the larger min edges and the smaller max edges; rectangles that
 * merely touch also give RectZero.
 */
#include "platform/ui/Geometry.h"

#include <algorithm>

namespace ui {

Rect RectIntersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.minX(), b.minX());
    const float y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX());
    const float y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0) return RectZero;
    return RectMake(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace ui
