// The note-sound player on the real engine (loopback device): one sounding call, and
// one for a note without a sample.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/foundation/Log.h"
#include "platform/sound/SoundEngine.h"
#include "play/PianoGameScene.h"
#include "tests/support/SampleFiles.h"

using sound::SoundEngine;

namespace {

void installEngine() {
    foundation::LogCapture quiet;
    auto engine = std::make_shared<SoundEngine>(SoundEngine::Output::Loopback);
    for (const char* file : sound::testing::kSampleFiles) engine->preloadEffect(file);
    SoundEngine::setShared(engine);
}

void BM_GetPlayNote_Sounding(benchmark::State& state) {
    installEngine();
    int note = 37;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PianoGameScene::getPlayNote_byName(note, 0.8f));
        note = note == 108 ? 37 : note + 1;
    }
    SoundEngine::setShared(nullptr);
    state.counters["limit_us"] = 20;
}
BENCHMARK(BM_GetPlayNote_Sounding)->Unit(benchmark::kMicrosecond);

void BM_GetPlayNote_Silent(benchmark::State& state) {
    installEngine();
    for (auto _ : state) benchmark::DoNotOptimize(PianoGameScene::getPlayNote_byName(12, 1.0f));
    SoundEngine::setShared(nullptr);
}
BENCHMARK(BM_GetPlayNote_Silent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
