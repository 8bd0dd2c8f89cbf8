/*
 * Tests the touch in the sprite's own space, relative to its anchor, so the rectangle needs no
 * scale or position.
 */
#include "play/KeyBoardSprite.h"

#include "platform/engine/Texture2D.h"

ui::Rect KeyBoardSprite::rect() const {
    const ui::Size s = texture() ? texture()->contentSize() : ui::Size{};
    return ui::RectMake(-s.width / 2, -s.height / 2, s.width, s.height);
}

bool KeyBoardSprite::containsTouchLocation(const ui::Touch* touch) const {
    return touch && ui::RectContainsPoint(rect(), convertTouchToNodeSpaceAR(touch));
}
