#pragma once
// Our icons of the system bar buttons, drawn as strokes: Reply, a bent arrow; Search, a
// magnifying glass. Other items get nothing.

#include <SDL_render.h>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace ui {

void DrawBarIcon(SDL_Renderer* renderer, int systemItem, const Rect& rect, Color color);

}  // namespace ui
