/*
 * Draws the bar icons as thick polylines. DrawBarIcon picks a drawing by item number, the drawing
 * scales its points to the largest square centred in the rectangle, Arc supplies the points of
 * curves, and Stroke turns each line into triangles for SDL_RenderGeometry.
 */
#include "platform/ui/BarIcons.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/ui/BarButtonItem.h"

namespace ui {

namespace {

constexpr float kStroke = 2.0f;

// A thick open line through the points, as quads.
void Stroke(SDL_Renderer* renderer, const std::vector<SDL_FPoint>& points, Color color) {
    std::vector<SDL_Vertex> v;
    const SDL_Color c{color.r, color.g, color.b, color.a};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const SDL_FPoint a = points[i - 1], b = points[i];
        const float len = std::hypot(b.x - a.x, b.y - a.y);
        // Two equal points have no direction, and dividing by their zero length would give NaN
        // vertices.
        if (len == 0.0f) continue;
        // The normal, half a stroke long: for a segment from (0, 0) to (10, 0) it is (0, 1), so
        // the quad reaches from y -1 to 1.
        const float nx = -(b.y - a.y) / len * kStroke / 2, ny = (b.x - a.x) / len * kStroke / 2;
        const SDL_FPoint q[4] = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
        for (int k : {0, 1, 2, 0, 2, 3}) v.push_back({q[k], c, {0, 0}});
    }
    SDL_RenderGeometry(renderer, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

std::vector<SDL_FPoint> Arc(float cx, float cy, float r, float from, float to, int steps) {
    std::vector<SDL_FPoint> p;
    // Both ends are included, so 12 steps give 13 points.
    for (int i = 0; i <= steps; ++i) {
        const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        p.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return p;
}

void DrawReply(SDL_Renderer* renderer, const Rect& r, Color color) {
    const float s = std::min(r.size.width, r.size.height);
    // In a 30 by 20 rectangle s is 20 and the square starts 5 points in from the left.
    const float x = r.minX() + (r.size.width - s) / 2, y = r.minY() + (r.size.height - s) / 2;
    const float pi = std::numbers::pi_v<float>;
    // The shaft bends from the lower right up to the tip on the left.
    auto shaft = Arc(x + s * 0.55f, y + s * 0.85f, s * 0.45f, -pi / 2, 0.0f, 12);
    // The arc begins at its top, 0.85 - 0.45 = 0.4 of the square down, level with this tip, so the
    // joining segment is horizontal.
    shaft.insert(shaft.begin(), {x + s * 0.1f, y + s * 0.4f});
    Stroke(renderer, shaft, color);
    Stroke(renderer, {{x + s * 0.35f, y + s * 0.15f}, {x + s * 0.1f, y + s * 0.4f}, {x + s * 0.35f, y + s * 0.65f}}, color);
}

void DrawSearch(SDL_Renderer* renderer, const Rect& r, Color color) {
    const float s = std::min(r.size.width, r.size.height);
    const float x = r.minX() + (r.size.width - s) / 2, y = r.minY() + (r.size.height - s) / 2;
    Stroke(renderer, Arc(x + s * 0.42f, y + s * 0.42f, s * 0.28f, 0.0f, 2 * std::numbers::pi_v<float>, 24), color);
    // The handle starts on the ring: at 45 degrees its edge lies at 0.42 + 0.28 * 0.707, about
    // 0.62.
    Stroke(renderer, {{x + s * 0.62f, y + s * 0.62f}, {x + s * 0.9f, y + s * 0.9f}}, color);
}

}  // namespace

void DrawBarIcon(SDL_Renderer* renderer, int systemItem, const Rect& rect, Color color) {
    if (systemItem == BarButtonSystemItemReply) DrawReply(renderer, rect, color);
    else if (systemItem == BarButtonSystemItemSearch) DrawSearch(renderer, rect, color);
}

}  // namespace ui
