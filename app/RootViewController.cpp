/*
 * Limits the interface to landscape and, before each turn, resizes the director's view to the
 * screen as it will stand after the turn.
 */
#include "app/RootViewController.h"

#include "platform/engine/Director.h"
#include "platform/engine/EngineView.h"
#include "platform/ui/Screen.h"

bool RootViewController::shouldAutorotateToInterfaceOrientation(int orientation) {
    return ui::InterfaceOrientationIsLandscape(orientation);
}

void RootViewController::willRotateToInterfaceOrientation(int orientation, double) {
    const ui::Rect screen = ui::Screen::mainScreen().bounds();
    ui::Rect rect = ui::RectMake(0.0f, 0.0f, 0.0f, 0.0f);
    if (orientation == ui::InterfaceOrientationPortrait || orientation == ui::InterfaceOrientationPortraitUpsideDown) {
        rect = screen;
    } else if (ui::InterfaceOrientationIsLandscape(orientation)) {
        // The screen's bounds are taken as portrait, so the sides are swapped: 320 x 480 becomes
        // 480 x 320, and a content scale of 2 then makes it 960 x 640.
        rect.size = {screen.size.height, screen.size.width};
    }

    engine::Director* director = engine::Director::sharedDirector();
    const float scale = director->contentScaleFactor();
    rect.size.width *= scale;
    rect.size.height *= scale;
    if (const auto& view = director->openGLView()) view->setFrame(rect);
}
