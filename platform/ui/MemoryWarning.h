#pragma once
// Memory warnings for the ui: every living view controller is told, and the image and text
// caches let go of what nothing else uses.

namespace ui {

class ViewController;

// Controllers enter the list when they first get a view; they leave it when they die.
void AddMemoryWarningObserver(ViewController* controller);
void SendMemoryWarning();

}  // namespace ui
