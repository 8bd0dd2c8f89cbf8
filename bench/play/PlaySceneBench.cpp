// The play scene of a generated score of 1,000 to 50,000 records: building it from the score
// file (at most 50 ms for 10,000), and one frame while it plays, the halts answered at once
// (at most 2 ms for 10,000 on the software renderer at 480 x 320; GL on llvmpipe where
// SDL_VIDEODRIVER=offscreen gives it), also once most of the score has been released.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <SDL.h>

#include "bench/support/RenderTarget.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/foundation/Log.h"
#include "platform/sound/SoundEngine.h"
#include "platform/ui/Clock.h"
#include "play/PianoGameScene.h"
#include "state/GameState.h"
#include "tests/play/LaunchState.h"
#include "tests/play/ScoreBytes.h"
#include "tests/support/RecordingEffectPlayer.h"
#include "tests/support/TemporaryBundle.h"

namespace {

using engine::Director;

// A 480 x 320 renderer, a bundle holding the game's images and the generated score
// "bench.pm", the launch's game state, and a sound engine that only records.
class PlayBench {
public:
    PlayBench(const std::vector<playtest::Record>& score, bool gl) : target_(gl), bundle_("play-bench") {
        Director* director = Director::sharedDirector();
        director->setSDLRenderer(target_.renderer());
        director->reshape({480.0f, 320.0f});
        ui::Clock::useManualTime(100.0);
        playtest::UseLaunchState();
        sound::SoundEngine::setShared(std::make_shared<sound::testing::RecordingEffectPlayer>());
        for (const char* image : {"note.png", "noise.png", "sz.png", "white_key.png", "black_up.png", "play_bar.png"})
            bundle_.copyFromOriginal(image);
        bundle_.write("bench.pm", playtest::ScoreBytes(score, 10));
    }
    ~PlayBench() {
        Director* director = Director::sharedDirector();
        director->end();
        director->setSDLRenderer(nullptr);
        sound::SoundEngine::setShared(nullptr);
        ui::Clock::useSystemTime();
        ResetSharedGameState();
    }
    bool ready() const { return target_.renderer() != nullptr; }

    // One frame of the director, drawn through to the renderer; a halt is answered at once.
    void frame() {
        if (GAME_PAUSE) {
            GAME_PAUSE = false;
            GAME_PAUSE_KEYPRESSED = true;
        }
        ui::Clock::advance(1.0 / 60.0);
        Director::sharedDirector()->drawScene();
        SDL_RenderFlush(target_.renderer());
    }

private:
    bench_support::RenderTarget target_;
    testing_support::TemporaryBundle bundle_;
};

void BM_BuildPlayScene(benchmark::State& state) {
    PlayBench bench(playtest::GeneratedMelody(static_cast<int>(state.range(0))), false);
    foundation::LogCapture quiet;
    for (auto _ : state) {
        auto scene = PianoGameScene::returnScene("bench.pm");
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["records"] = static_cast<double>(state.range(0));
    if (state.range(0) == 10000) state.counters["limit_ms"] = 50;
}
BENCHMARK(BM_BuildPlayScene)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// 10 s of the melody, frame by frame, after `warmUp` frames.
void playFrames(benchmark::State& state, const std::vector<playtest::Record>& score, bool gl, int warmUp = 0) {
    PlayBench bench(score, gl);
    if (!bench.ready()) {
        state.SkipWithError("no renderer");
        return;
    }
    foundation::LogCapture quiet;
    Director::sharedDirector()->runWithScene(PianoGameScene::returnScene("bench.pm"));
    for (int i = 0; i <= warmUp; ++i) bench.frame();
    for (auto _ : state) bench.frame();
    state.counters["records"] = static_cast<double>(score.size());
    state.counters["left"] = TOTAL_NOTE_NUMBERS;
}

void BM_PlayFrameSoftware(benchmark::State& state) {
    playFrames(state, playtest::GeneratedMelody(static_cast<int>(state.range(0))), false);
    if (state.range(0) == 10000) state.counters["limit_ms"] = 2;
}
BENCHMARK(BM_PlayFrameSoftware)->Arg(1000)->Arg(10000)->Arg(50000)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_PlayFrameGL(benchmark::State& state) {
    playFrames(state, playtest::GeneratedMelody(static_cast<int>(state.range(0))), true);
}
BENCHMARK(BM_PlayFrameGL)->Arg(1000)->Arg(10000)->Arg(50000)->Iterations(600)->Unit(benchmark::kMillisecond);

// The 1,000-record melody behind a chord of accompaniment filling the rest of the score, played
// after that chord has sounded, been released and its sounds stopped (5 s): what released
// notes still cost against BM_PlayFrameSoftware/1000.
void BM_PlayFrameAfterReleases(benchmark::State& state) {
    std::vector<playtest::Record> score(static_cast<std::size_t>(state.range(0)) - 1000, {0, 1, 48, 100});
    const std::vector<playtest::Record> melody = playtest::GeneratedMelody(1000);
    score.insert(score.end(), melody.begin(), melody.end());
    playFrames(state, score, false, 300);
}
BENCHMARK(BM_PlayFrameAfterReleases)->Arg(10000)->Arg(50000)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
