#pragma once
// A director drawing at 480 x 320, a manual clock and a bundle of test images in a folder of
// its own. The renderer is the software one on a surface, or GL on a hidden window where
// SDL_VIDEODRIVER=offscreen.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/Color.h"
#include "tests/support/TemporaryBundle.h"

namespace enginetest {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Advances the clock, then draws one frame.
    void frame(double seconds = 1.0 / 60.0);

    // A PNG in the bundle, each pixel from colorAt(x, y).
    void writeImage(const std::string& name, int w, int h,
                    const std::function<engine::Color4B(int, int)>& colorAt);
    void writeSolidImage(const std::string& name, int w, int h, engine::Color4B color);
    // A file of the name that is no image.
    void writeGarbage(const std::string& name);

    // The pixel of the renderer's current target (top-left origin).
    engine::Color4B pixel(int x, int y) const;

    SDL_Renderer* sdl() const { return renderer_; }

private:
    // The software renderer's, made for each test; none for the shared GL renderer.
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::optional<testing_support::TemporaryBundle> bundle_;
};

// Components within 2 of each other, alpha not compared.
::testing::AssertionResult ColorNear(engine::Color4B actual, engine::Color4B expected, int tolerance = 2);

}  // namespace enginetest
