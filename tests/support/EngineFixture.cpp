/*
 * Gives each engine test a director with a renderer, a clock moved by hand and a bundle for images
 * made on the spot. SetUp connects them and TearDown undoes it, since the director and the clock
 * are shared by the whole process. A test writes its images, puts something on the director, calls
 * frame() and compares pixel() with a colour through ColorNear. The software renderer belongs to
 * one test, while the GL one is shared by all that use it.
 */
#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <string_view>

#include <SDL_image.h>

#include "platform/engine/Director.h"
#include "platform/engine/Texture2D.h"
#include "platform/ui/Clock.h"

namespace enginetest {

namespace {
constexpr int kWidth = 480, kHeight = 320;

// SDL_getenv gives null for an unset variable, so that is tested before the comparison.
bool OnGL() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    return driver && std::string_view(driver) == "offscreen";
}

// One hidden GL window and renderer for the whole run: Mesa, torn down and set up again
// between tests, leaves its leaks nameless to LeakSanitizer and can make it crash.
SDL_Renderer* SharedGLRenderer() {
    // The static runs the lambda once. A failure is kept too: the null comes back for later tests,
    // and SetUp reports it each time.
    static SDL_Renderer* renderer = [] () -> SDL_Renderer* {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
        SDL_Window* window = SDL_CreateWindow("engine test", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        return window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    }();
    return renderer;
}
}  // namespace

void EngineFixture::SetUp() {
    if (OnGL()) {
        renderer_ = SharedGLRenderer();
    } else {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    engine::Director* director = engine::Director::sharedDirector();
    director->setSDLRenderer(renderer_);
    director->reshape({float(kWidth), float(kHeight)});
    // Time starts at a fixed 100 seconds and moves only when advanced, so frames do not depend on
    // the machine's speed.
    ui::Clock::useManualTime(100.0);
    bundle_.emplace("engine_test");
}

void EngineFixture::TearDown() {
    // The director is ended and gives up the renderer before that is destroyed, so it is not left
    // with a dangling pointer.
    engine::Director::sharedDirector()->end();
    engine::Director::sharedDirector()->setSDLRenderer(nullptr);
    // surface_ is set for the software renderer alone, so the shared GL one survives. The renderer
    // goes first because it draws into the surface.
    if (surface_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    bundle_.reset();
    ui::Clock::useSystemTime();
}

void EngineFixture::frame(double seconds) {
    ui::Clock::advance(seconds);
    engine::Director::sharedDirector()->drawScene();
}

void EngineFixture::writeImage(const std::string& name, int w, int h,
                               const std::function<engine::Color4B(int, int)>& colorAt) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const engine::Color4B c = colorAt(x, y);
            // Rows are stepped by pitch, which may be larger than w * 4. RGBA32 means the bytes
            // lie in the order r, g, b, a on either endianness.
            auto* px = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            px[0] = c.r, px[1] = c.g, px[2] = c.b, px[3] = c.a;
        }
    }
    ASSERT_EQ(IMG_SavePNG(s, (bundle_->root() / name).c_str()), 0);
    SDL_FreeSurface(s);
}

void EngineFixture::writeSolidImage(const std::string& name, int w, int h, engine::Color4B color) {
    writeImage(name, w, h, [color](int, int) { return color; });
}

void EngineFixture::writeGarbage(const std::string& name) {
    // The text opens with the first four bytes of the PNG signature and then departs from it.
    bundle_->write(name, "\x89PNG not really");
}

engine::Color4B EngineFixture::pixel(int x, int y) const {
    Uint8 px[4] = {};
    const SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, px, 4);
    return {px[0], px[1], px[2], px[3]};
}

::testing::AssertionResult ColorNear(engine::Color4B actual, engine::Color4B expected, int tolerance) {
    // The limit is inclusive: with a tolerance of 2, 250 against 252 passes and 250 against 253
    // does not.
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << "), expected (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ")";
}

}  // namespace enginetest
