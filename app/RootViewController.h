#pragma once
// The root view controller: its view is the engine's view; it keeps the interface in the two
// landscape orientations and gives the engine's view the whole screen when it turns.

#include "platform/ui/ViewController.h"

class RootViewController : public ui::ViewController {
public:
    // Landscape right (3) and left (4) only.
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;
    // The director's view takes the screen's frame in the new orientation (times the content
    // scale); an unknown orientation gives it the empty frame.
    void willRotateToInterfaceOrientation(int orientation, double duration) override;
};
