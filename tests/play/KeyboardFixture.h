#pragma once
// A keyboard layer in a running scene on a software renderer, with the shared game state a
// launch gives it, a manual clock, a recording sound engine, and touches handed to the
// director's touch dispatcher at engine points.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/Color.h"
#include "platform/engine/TouchDispatcher.h"
#include "platform/ui/Geometry.h"
#include "tests/support/RecordingEffectPlayer.h"

namespace engine {
class Scene;
class Sprite;
class SpriteBatchNode;
}  // namespace engine
namespace ui {
class Touch;
}
class GameControlLayer;
class KeyBoardSprite;

namespace keyboardtest {

// A note sounded: its note number and gain, from the sample and pitch the player chose.
struct Sound {
    int note;
    float gain;
    bool operator==(const Sound&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Sound& s);

class KeyboardFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window size and the key positions a launch on such a window gives.
    void useWindow(int width, int height);
    // A new keyboard layer in a new scene that the director runs from the next frame.
    GameControlLayer& showKeyboard();
    // Advances the clock, then draws one frame.
    void frame(double seconds = 1.0 / 60.0);

    // A touch at an engine point (origin lower left).
    std::shared_ptr<ui::Touch> touchAt(ui::Point p);
    void moveTo(ui::Touch& touch, ui::Point p);
    void send(engine::TouchDispatcher::Phase phase, std::initializer_list<std::shared_ptr<ui::Touch>> touches);
    // A touch that begins and ends at one point.
    void tap(ui::Point p);

    // What the layer holds, found among its children.
    engine::SpriteBatchNode* batchHolding(int tag) const;
    KeyBoardSprite* key(int tag) const;
    KeyBoardSprite* icon() const;
    engine::Sprite* playBar() const;

    std::vector<Sound> sounds() const;
    // The pixel of the frame drawn last (origin top left).
    engine::Color4B pixel(int x, int y) const;
    SDL_Surface* surface() const { return surface_; }

    std::shared_ptr<sound::testing::RecordingEffectPlayer> recorder =
        std::make_shared<sound::testing::RecordingEffectPlayer>();
    std::shared_ptr<GameControlLayer> layer;
    std::shared_ptr<engine::Scene> scene;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int height_ = 320;
    std::uint64_t serial_ = 0;
};

}  // namespace keyboardtest
