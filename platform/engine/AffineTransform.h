#pragma once
// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.

#include "platform/ui/Geometry.h"

namespace engine {

struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static AffineTransform identity() { return {}; }

    ui::Point apply(ui::Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // This transform applied after `inner`: (this * inner)(p) = this(inner(p)).
    AffineTransform concat(const AffineTransform& inner) const {
        return {a * inner.a + c * inner.b,  b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,  b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    AffineTransform inverted() const {
        const float det = a * d - b * c;
        if (det == 0.0f) return *this;
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace engine
