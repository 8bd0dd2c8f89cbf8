/*
 * Walks a view tree recursively, turning frames into screen coordinates and narrowing the clip on
 * the way down. A parent is painted before its subviews, and later subviews cover earlier ones.
 */
#include "platform/ui/Compositor.h"

#include <cmath>
#include <optional>

namespace ui {

namespace {

SDL_Rect ToSDL(const Rect& r) {
    // Edges are rounded, not sizes, so neighbours still meet: 0 to 10.4 and 10.4 to 20.8 become 0
    // to 10 and 10 to 21.
    const int x0 = static_cast<int>(std::lround(r.minX()));
    const int y0 = static_cast<int>(std::lround(r.minY()));
    return {x0, y0, static_cast<int>(std::lround(r.maxX())) - x0, static_cast<int>(std::lround(r.maxY())) - y0};
}

void SetClip(SDL_Renderer* renderer, const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const SDL_Rect r = ToSDL(*clip);
    SDL_RenderSetClipRect(renderer, &r);
}

// origin: where the superview's content origin lies on screen.
void DrawTree(SDL_Renderer* renderer, View& view, Point origin, std::optional<Rect> clip) {
    if (view.isHidden()) return;
    const Rect frame = view.frame();
    const Rect onScreen{{origin.x + frame.origin.x, origin.y + frame.origin.y}, frame.size};
    if (view.clipsToBounds()) {
        clip = clip ? RectIntersection(*clip, onScreen) : onScreen;
        // Subviews can only narrow this clip, so none of them could show either.
        if (RectIsEmpty(*clip)) return;
    }
    SetClip(renderer, clip);
    FillRect(renderer, onScreen, view.backgroundColor());
    view.draw(renderer, onScreen);
    // The bounds origin acts as a scroll offset: a view at screen y 100 with bounds y 30 puts a
    // subview of frame y 50 at 120.
    const Point content{onScreen.origin.x - view.bounds().origin.x, onScreen.origin.y - view.bounds().origin.y};
    const auto children = view.subviews();
    for (const auto& child : children) DrawTree(renderer, *child, content, clip);
    SetClip(renderer, clip);
}

}  // namespace

void CompositeView(SDL_Renderer* renderer, View& root) {
    if (!renderer) return;
    // Cancels the root's own origin: a frame at (20, 30) is drawn at (0, 0).
    DrawTree(renderer, root, {-root.frame().origin.x, -root.frame().origin.y}, std::nullopt);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void FillRect(SDL_Renderer* renderer, const Rect& rect, Color color) {
    if (color.isClear()) return;
    // Opaque fills need no blending, which the software renderer does pixel by pixel.
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    const SDL_FRect r{rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
    SDL_RenderFillRectF(renderer, &r);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace ui
