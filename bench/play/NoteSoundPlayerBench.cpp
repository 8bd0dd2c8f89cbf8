// The note-sound player on the real engine (loopback device): one sounding call with a free voice
// and with every voice busy (at most 20 us each), and one for a note without a sample. The
// report says whether each limit was met.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/LimitReporter.h"
#include "platform/foundation/Log.h"
#include "platform/sound/SoundEngine.h"
#include "play/PianoGameScene.h"
#include "tests/support/SampleFiles.h"

using sound::SoundEngine;

namespace {

std::shared_ptr<SoundEngine> installEngine() {
    foundation::LogCapture quiet;
    auto engine = std::make_shared<SoundEngine>(SoundEngine::Output::Loopback);
    for (const char* file : sound::testing::kSampleFiles) engine->preloadEffect(file);
    SoundEngine::setShared(engine);
    return engine;
}

int nextNote(int note) { return note == 108 ? 37 : note + 1; }

// The busy case: nothing renders the loopback device, so after the first 32 notes every voice
// is busy and each note takes the oldest.
void BM_GetPlayNote_AllVoicesBusy(benchmark::State& state) {
    installEngine();
    int note = 37;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PianoGameScene::getPlayNote_byName(note, 0.8f));
        note = nextNote(note);
    }
    SoundEngine::setShared(nullptr);
    state.counters["limit_us"] = 20;
}
BENCHMARK(BM_GetPlayNote_AllVoicesBusy)->Unit(benchmark::kMicrosecond);

// The free-voice case: each note is stopped again untimed, so no note takes a sounding voice.
void BM_GetPlayNote_VoiceFree(benchmark::State& state) {
    auto engine = installEngine();
    int note = 37;
    for (auto _ : state) {
        const auto id = PianoGameScene::getPlayNote_byName(note, 0.8f);
        state.PauseTiming();
        engine->stopEffect(id);
        note = nextNote(note);
        state.ResumeTiming();
    }
    SoundEngine::setShared(nullptr);
    state.counters["limit_us"] = 20;
}
BENCHMARK(BM_GetPlayNote_VoiceFree)->Unit(benchmark::kMicrosecond);

void BM_GetPlayNote_Silent(benchmark::State& state) {
    installEngine();
    // The note never changes, so every iteration measures the same call.
    for (auto _ : state) benchmark::DoNotOptimize(PianoGameScene::getPlayNote_byName(12, 1.0f));
    SoundEngine::setShared(nullptr);
}
BENCHMARK(BM_GetPlayNote_Silent)->Unit(benchmark::kMicrosecond);

}  // namespace

PIANO_BENCHMARK_MAIN();
