#pragma once
// Registers the ui library's own classes with the class registry (called by it once).

namespace ui {

void RegisterBuiltinClasses();

}  // namespace ui
