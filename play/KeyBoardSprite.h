#pragma once
// A sprite that can tell whether a touch lies on it: the keys of the keyboard and the pause
// icon. Made by engine::Sprite::spriteWithFile<KeyBoardSprite>().

#include <memory>

#include "platform/engine/Sprite.h"
#include "platform/ui/Geometry.h"

namespace ui {
class Touch;
}

class KeyBoardSprite : public engine::Sprite {
public:
    // The whole image's rectangle, centred on the anchor point, in the sprite's unscaled
    // space; empty without a texture.
    ui::Rect rect() const;
    // Whether the touch lies in rect(): the left and bottom edges are inside, the right and
    // top edges outside.
    bool containsTouchLocation(const ui::Touch* touch) const;
};
