#pragma once
// The keyboard layer of the play scene: one octave of keys across the lower half of the
// window, the play bar on the keyboard's top edge marking the hit line, and the pause icon.
// It sounds the keys touched and returns to the chooser when a touch ends on the icon.

#include <cstdint>
#include <memory>

#include "platform/engine/Layer.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Geometry.h"

namespace engine {
class SpriteBatchNode;
}
namespace ui {
class Touch;
}
class KeyBoardSprite;

class GameControlLayer : public engine::Layer {
public:
    // Builds the layout and publishes the keyboard top edge and the hit line. A missing image
    // is logged and its sprites left out; its layout arithmetic uses the shipped image size.
    bool init() override;

    void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;
    // Sounds the key under each of the first `count` touches, in the set's listing order.
    void playNoMovement(int count, const ui::TouchSet& touches);
    void touchesCancelled(const ui::TouchSet& touches, const ui::Event* event) override;
    void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;
    void touchesMoved(const ui::TouchSet& touches, const ui::Event* event) override;
    // Returns to the chooser when the touch lies on the icon.
    void returnActionFromIcon(KeyBoardSprite* icon, const ui::Touch* touch);
    // The key index of the first key (black before white) under the touch, tinted with the
    // key-down colour that then fades to white; -1 when no key is hit.
    int returnTagFromTouches(engine::SpriteBatchNode* blackBatch, engine::SpriteBatchNode* whiteBatch,
                             const ui::Touch* touch);
    // The touch's location in engine coordinates.
    ui::Point locationFromTouch(const ui::Touch* touch) const;

private:
    void layOutWhiteKeys();
    void layOutBlackKeys();
    void layOutPlayBar();
    // Turns the key the key-down colour, fading back to white over 0.8 s.
    void tintKeyDown(KeyBoardSprite& key);
    // Sounds the key in the current octave and marks it answered when it is the current note's.
    void soundKey(int key, float gain);

    float scroll_float_w = 0;
    float scroll_float_h = 0;
    float black_key_w = 0;
    float black_key_h = 0;
    float white_key_w = 0;
    float white_key_h = 0;
    // The key position fields nothing uses.
    float black_key_x1 = 0, black_key_x2 = 0, black_key_x3 = 0, black_key_x4 = 0, black_key_x5 = 0;
    float white_key_x1 = 0, white_key_x2 = 0, white_key_x3 = 0, white_key_x4 = 0;
    float white_key_x5 = 0, white_key_x6 = 0, white_key_x7 = 0, white_key_x8 = 0;
    float black_key_y = 0;
    float white_key_y = 0;
    std::int32_t old_tag_flag = 0;
    std::shared_ptr<foundation::Array> rectArrais;
    // Children of this layer; the layer's child list owns them.
    engine::SpriteBatchNode* black_up_batch = nullptr;
    engine::SpriteBatchNode* white_key_batch = nullptr;
    engine::SpriteBatchNode* black_down_batch = nullptr;
    KeyBoardSprite* pauseIcon = nullptr;
    std::int32_t COLOR_R = 0;
    std::int32_t COLOR_B = 0;
    std::int32_t COLOR_G = 0;
    std::int32_t COLOR_ALL = 0;
};
