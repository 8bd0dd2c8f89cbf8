/*
 * Lays out a keyboard from scaled images and turns touches into sounds and into answers to the
 * falling notes. init builds the white keys first, because their scale and height place the black
 * keys and the play bar. A touch that begins or moves is looked up by key tag, the key found is
 * tinted, and soundKey plays it in the octave NUN and compares it with CURRENT_NOTE_KEY. Keyboard
 * and notes meet in these shared globals: a match lifts GAME_PAUSE and sets GAME_PAUSE_KEYPRESSED,
 * which the notes read.
 */
#include "play/GameControlLayer.h"

#include <array>
#include <initializer_list>

#include "platform/engine/Director.h"
#include "platform/engine/EngineView.h"
#include "platform/engine/IntervalActions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteBatchNode.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Touch.h"
#include "play/ChooserReturn.h"
#include "play/KeyBoardSprite.h"
#include "play/PianoGameScene.h"
#include "state/GameState.h"

namespace {

constexpr const char* kWhiteKeyImage = "white_key.png";
constexpr const char* kBlackKeyImage = "black_up.png";
constexpr const char* kPlayBarImage = "play_bar.png";
constexpr const char* kPauseIconImage = "sz.png";

// The shipped images' sizes, which the layout counts with when an image is missing.
constexpr ui::Size kWhiteKeySize{60, 160};
constexpr ui::Size kBlackKeySize{36, 100};
constexpr float kPlayBarHeight = 20;

// z in the layer, and of the keys in their batches.
constexpr int kIconZ = 0;
constexpr int kPlayBarZ = 70;
constexpr int kKeyBatchZ = 80;
constexpr int kWhiteKeyZ = 97;
constexpr int kBlackKeyZ = 98;
constexpr int kFirstBlackKeyTag = 0;
// Black keys hold tags 0 to 5 and white keys 6 to 13, in the order of the x lists given to
// AddKeys. A search by rising tag therefore meets the black keys, which lie over the white ones,
// first.
constexpr int kFirstWhiteKeyTag = 6;
constexpr int kKeyTags = 14;
// The key index (semitones above C) of each key tag: the black keys, then the white keys.
constexpr std::array<int, kKeyTags> kKeyIndexOfTag{1, 3, 6, 8, 10, 13, 0, 2, 4, 5, 7, 9, 11, 12};
constexpr float kTintSeconds = 0.8f;

void LogMissing(const char* file) { foundation::Log("GameControlLayer: can't load %@", file); }

std::shared_ptr<engine::SpriteBatchNode> LoadBatch(const char* file) {
    auto batch = engine::SpriteBatchNode::batchNodeWithFile(file);
    if (!batch) LogMissing(file);
    return batch;
}

KeyBoardSprite* KeyWithTag(const engine::SpriteBatchNode* batch, int tag) {
    return batch ? batch->getChildByTag<KeyBoardSprite>(tag).get() : nullptr;
}

// Adds a key for each x to the batch under consecutive tags; the first key is made already.
void AddKeys(engine::SpriteBatchNode& batch, std::shared_ptr<KeyBoardSprite> first, const char* file,
             std::initializer_list<float> xs, float y, ui::Point scale, int z, int firstTag) {
    int tag = firstTag;
    for (float x : xs) {
        auto key = tag == firstTag ? first : engine::Sprite::spriteWithFile<KeyBoardSprite>(file);
        if (key) {
            key->setScaleX(scale.x);
            key->setScaleY(scale.y);
            key->setPosition({x, y});
            batch.addChild(key, z, tag);
        }
        // Counts on even when a key could not be made, so the keys after it keep the tags that
        // kKeyIndexOfTag expects.
        ++tag;
    }
}

ui::Size SizeOr(const engine::Node* node, ui::Size shipped) { return node ? node->contentSize() : shipped; }

}  // namespace

bool GameControlLayer::init() {
    if (!engine::Layer::init()) return false;
    COLOR_ALL = 255;
    COLOR_R = 82;
    COLOR_G = 34;
    COLOR_B = 85;
    // Equals no key index and not the -1 of a miss, so the first key a touch slides onto sounds.
    old_tag_flag = -2;
    setIsTouchEnabled(true);

    if (auto icon = engine::Sprite::spriteWithFile<KeyBoardSprite>(kPauseIconImage)) {
        pauseIcon = icon.get();
        icon->setAnchorPoint({0, 1});
        icon->setPosition({5, 315});
        addChild(icon, kIconZ);
    } else {
        LogMissing(kPauseIconImage);
    }
    layOutWhiteKeys();
    layOutBlackKeys();
    layOutPlayBar();
    return true;
}

void GameControlLayer::layOutWhiteKeys() {
    auto batch = LoadBatch(kWhiteKeyImage);
    auto keyC = batch ? engine::Sprite::spriteWithFile<KeyBoardSprite>(kWhiteKeyImage) : nullptr;
    const ui::Size size = SizeOr(keyC.get(), kWhiteKeySize);
    white_key_h = size.height;
    white_key_w = size.width;
    // Eight white keys fill the screen's width and half its height: a 60 by 160 image on a 480 by
    // 320 screen gives 1 for both scales. They are set before the return below because the black
    // keys and the play bar need them even without a white key image.
    scroll_float_w = screen_width / (white_key_w * 8);
    scroll_float_h = (screen_height / 2) / white_key_h;
    if (!batch) return;
    white_key_batch = batch.get();

    const float y = (white_key_h * scroll_float_h) / 2;
    AddKeys(*batch, keyC, kWhiteKeyImage, {note_C, note_D, note_E, note_F, note_G, note_A, note_B, note_CH}, y,
            {scroll_float_w, scroll_float_h}, kWhiteKeyZ, kFirstWhiteKeyTag);
    addChild(batch, kKeyBatchZ);
}

void GameControlLayer::layOutBlackKeys() {
    auto batch = LoadBatch(kBlackKeyImage);
    auto keyCSharp = batch ? engine::Sprite::spriteWithFile<KeyBoardSprite>(kBlackKeyImage) : nullptr;
    const float scaleY = static_cast<float>(scroll_float_h * 1.1);
    const ui::Size size = SizeOr(keyCSharp.get(), kBlackKeySize);
    black_key_h = size.height * scaleY;
    black_key_w = size.width * scroll_float_w;
    // The key's centre, chosen so that its top edge is level with the white keys'. With white keys
    // 160 high and a black image of 100 at scale 1.1, the height is 110, the centre 105 and the
    // top 160.
    black_key_y = white_key_h * scroll_float_h - black_key_h / 2;
    if (!batch) return;
    black_up_batch = batch.get();

    AddKeys(*batch, keyCSharp, kBlackKeyImage, {note_C1, note_D1, note_F1, note_G1, note_A1, note_CH1}, black_key_y,
            {scroll_float_w, scaleY}, kBlackKeyZ, kFirstBlackKeyTag);
    addChild(batch, kKeyBatchZ);
}

void GameControlLayer::layOutPlayBar() {
    auto bar = engine::Sprite::spriteWithFile(kPlayBarImage);
    background_base_position = white_key_h * scroll_float_h;
    // The hit line, half the bar image's unscaled height above the keyboard: 160 + 20 / 2 = 170.
    // It is set even when the bar is missing, and each note copies it when made, so this layer
    // must be initialised before the notes.
    note_base_position = background_base_position + (bar ? bar->contentSize().height : kPlayBarHeight) / 2;
    if (!bar) {
        LogMissing(kPlayBarImage);
        return;
    }
    bar->setScaleY(0.8f);
    bar->setColor({0, 0, 0});
    bar->setAnchorPoint({0, 0});
    bar->setPosition({0, background_base_position});
    addChild(bar, kPlayBarZ);
}

void GameControlLayer::touchesBegan(const ui::TouchSet& touches, const ui::Event*) {
    playNoMovement(static_cast<int>(touches.count()), touches);
}

void GameControlLayer::playNoMovement(int count, const ui::TouchSet& touches) {
    const auto& all = touches.allObjects();
    for (int i = 0; i < count && i < static_cast<int>(all.size()); ++i) {
        const int key = returnTagFromTouches(black_up_batch, white_key_batch, all[i].get());
        if (key == -1) continue;
        // Remembered so that touchesMoved doesn't sound the key again while the finger stays on
        // it.
        old_tag_flag = key;
        soundKey(key, CURRENT_NOTE_VOLUME);
    }
}

void GameControlLayer::touchesCancelled(const ui::TouchSet&, const ui::Event*) {}

void GameControlLayer::touchesEnded(const ui::TouchSet& touches, const ui::Event*) {
    returnActionFromIcon(pauseIcon, touches.anyObject());
}

void GameControlLayer::touchesMoved(const ui::TouchSet& touches, const ui::Event*) {
    const int key = returnTagFromTouches(black_up_batch, white_key_batch, touches.anyObject());
    // Sliding off the keys leaves old_tag_flag as it was, so returning to the same key makes no
    // sound, while a different key does.
    if (key == -1 || key == old_tag_flag) return;
    soundKey(key, 1.0f);
    old_tag_flag = key;
}

void GameControlLayer::returnActionFromIcon(KeyBoardSprite* icon, const ui::Touch* touch) {
    if (icon && icon->containsTouchLocation(touch)) ReturnToChooser();
}

int GameControlLayer::returnTagFromTouches(engine::SpriteBatchNode* blackBatch, engine::SpriteBatchNode* whiteBatch,
                                           const ui::Touch* touch) {
    // The two batches share no tag, so each tag is found in one of them at most; a key left out
    // for want of its image is passed over.
    for (int tag = 0; tag < kKeyTags; ++tag) {
        KeyBoardSprite* key = KeyWithTag(blackBatch, tag);
        if (!key) key = KeyWithTag(whiteBatch, tag);
        if (!key || !key->containsTouchLocation(touch)) continue;
        tintKeyDown(*key);
        return kKeyIndexOfTag[tag];
    }
    return -1;
}

void GameControlLayer::tintKeyDown(KeyBoardSprite& key) {
    const auto light = static_cast<float>(BLIGHT);
    COLOR_B = static_cast<std::int32_t>(keyBoard_down_color.b * light);
    COLOR_G = static_cast<std::int32_t>(keyBoard_down_color.g * light);
    COLOR_R = static_cast<std::int32_t>(keyBoard_down_color.r * light);
    key.setColor({static_cast<std::uint8_t>(COLOR_R), static_cast<std::uint8_t>(COLOR_G),
                  static_cast<std::uint8_t>(COLOR_B)});
    // TintBy changes the colour by an amount, not to a target, so each component gets what it
    // lacks to reach 255: one at 82 rises by 173.
    key.runAction(engine::TintBy::actionWithDuration(kTintSeconds, static_cast<std::int16_t>(255 - COLOR_R),
                                                     static_cast<std::int16_t>(255 - COLOR_G),
                                                     static_cast<std::int16_t>(255 - COLOR_B)));
}

ui::Point GameControlLayer::locationFromTouch(const ui::Touch* touch) const {
    if (!touch) return {};
    engine::Director* director = engine::Director::sharedDirector();
    return director->convertToGL(touch->locationInView(director->openGLView().get()));
}

void GameControlLayer::soundKey(int key, float gain) {
    // Key 12 is the C above the octave: with NUN at 5 it plays note 72, and key 0 plays 60.
    PianoGameScene::getPlayNote_byName(key + 12 * NUN, gain);
    // The note that last took its turn set CURRENT_NOTE_KEY. Another key still sounds but leaves
    // the pause in place.
    if (key == CURRENT_NOTE_KEY) {
        GAME_PAUSE = false;
        GAME_PAUSE_KEYPRESSED = true;
    }
}
