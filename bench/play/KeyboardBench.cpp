// The keyboard: a touch that begins on a key, from the touch dispatcher to the note-sound
// player's return (at most 100 us), and a frame of the keyboard layer alone at 480 x 320 on the
// software renderer.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/support/RenderTarget.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/foundation/Log.h"
#include "platform/sound/SoundEngine.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Touch.h"
#include "play/GameControlLayer.h"
#include "state/GameState.h"
#include "tests/play/LaunchState.h"
#include "tests/support/SampleFiles.h"

namespace {

using engine::Director;

// The keyboard layer running on a 480 x 320 software renderer, as a launch lays it out.
class Keyboard {
public:
    Keyboard() {
        Director* director = Director::sharedDirector();
        director->setSDLRenderer(target_.renderer());
        director->reshape({480, 320});
        ui::Clock::useManualTime(100.0);
        playtest::UseLaunchState();
        NUN = 5;
        CURRENT_NOTE_VOLUME = 0.8f;
        auto scene = engine::Node::node<engine::Scene>();
        scene->addChild(engine::Node::node<GameControlLayer>());
        director->runWithScene(scene);
        frame();
    }
    ~Keyboard() {
        Director::sharedDirector()->end();
        Director::sharedDirector()->setSDLRenderer(nullptr);
        ui::Clock::useSystemTime();
        ResetSharedGameState();
    }
    void frame() {
        ui::Clock::advance(1.0 / 60.0);
        Director::sharedDirector()->drawScene();
    }

private:
    bench_support::RenderTarget target_{false};
};

// The upper C, the last key the hit test tries, on the real sound engine's loopback device.
void BM_KeyTouchToSound(benchmark::State& state) {
    std::shared_ptr<sound::SoundEngine> sound;
    {
        foundation::LogCapture quiet;
        sound = std::make_shared<sound::SoundEngine>(sound::SoundEngine::Output::Loopback);
        for (const char* file : sound::testing::kSampleFiles) sound->preloadEffect(file);
    }
    sound::SoundEngine::setShared(sound);
    Keyboard keyboard;
    engine::TouchDispatcher& dispatcher = Director::sharedDirector()->touchDispatcher();
    std::uint64_t serial = 0;
    std::int64_t touches = 0;
    for (auto _ : state) {
        const ui::TouchSet began({std::make_shared<ui::Touch>(++serial, ui::Point{450, 300}, 0.0, 1)});
        dispatcher.dispatch(engine::TouchDispatcher::Phase::Began, began, nullptr);
        if (++touches % 64 == 0) {
            state.PauseTiming();
            keyboard.frame();  // the tints' first step, then their end
            Director::sharedDirector()->scheduler().tick(1.0f);
            state.ResumeTiming();
        }
    }
    sound::SoundEngine::setShared(nullptr);
    state.counters["limit_us"] = 100;
}
BENCHMARK(BM_KeyTouchToSound)->Unit(benchmark::kMicrosecond);

void BM_KeyboardFrame(benchmark::State& state) {
    Keyboard keyboard;
    for (auto _ : state) keyboard.frame();
}
BENCHMARK(BM_KeyboardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
