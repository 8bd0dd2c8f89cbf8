#pragma once
// A memory warning for the ui: the controllers of the window's views are told, and the
// image and text caches let go of what nothing uses.

namespace ui {

class Window;

void SendMemoryWarning(Window* window);

}  // namespace ui
