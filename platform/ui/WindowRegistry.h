#pragma once
// The application's key window.

#include <memory>

namespace ui {

class Window;

std::shared_ptr<Window> KeyWindow();
void SetKeyWindow(std::shared_ptr<Window> window);

}  // namespace ui
