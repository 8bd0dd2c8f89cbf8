#pragma once
// Draws a view tree back to front: each view's background, its draw(), then its subviews,
// clipped to the bounds of views that clip.

#include <SDL_render.h>

#include "platform/ui/View.h"

namespace ui {

// Draws the view with its frame origin at the top left of the renderer's target.
void CompositeView(SDL_Renderer* renderer, View& root);

// Fills a rectangle of interface points with a colour, blending.
void FillRect(SDL_Renderer* renderer, const Rect& rect, Color color);

}  // namespace ui
