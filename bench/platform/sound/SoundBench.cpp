// The sound-effect engine: preloading the 24 samples (at most 100 ms), one play call with a free
// voice and with every voice busy (at most 20 us each) and the output latency (at most 10 ms).
// The report says whether each limit was met.

#include <benchmark/benchmark.h>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "bench/support/LimitReporter.h"
#include "platform/foundation/Log.h"
#include "platform/sound/SoundEngine.h"
#include "tests/support/SampleFiles.h"

using sound::SoundEngine;
using sound::testing::kSampleFiles;

namespace {

std::unique_ptr<SoundEngine> loopbackEngine(bool preload) {
    foundation::LogCapture quiet;
    auto engine = std::make_unique<SoundEngine>(SoundEngine::Output::Loopback);
    if (preload)
        for (const char* file : kSampleFiles) engine->preloadEffect(file);
    return engine;
}

void BM_PreloadAll24Samples(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = loopbackEngine(false);
        state.ResumeTiming();
        for (const char* file : kSampleFiles) engine->preloadEffect(file);
        state.PauseTiming();
        if (!engine->isLoaded("104.caf")) state.SkipWithError("a sample did not load");
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["limit_ms"] = 100;
}
BENCHMARK(BM_PreloadAll24Samples)->Unit(benchmark::kMillisecond);

// The busy case: nothing renders the loopback device here, so after the first 32 plays every
// voice is busy and each play fades the oldest out and starts on another source: the dearest path.
void BM_PlayEffect_AllVoicesBusy(benchmark::State& state) {
    auto engine = loopbackEngine(true);
    for (auto _ : state) benchmark::DoNotOptimize(engine->playEffect("64.caf", 1.059463f, 0.0f, 1.0f));
    state.counters["limit_us"] = 20;
}
BENCHMARK(BM_PlayEffect_AllVoicesBusy)->Unit(benchmark::kMicrosecond);

// The free-voice case: each sound is stopped again untimed, so no play takes a sounding voice.
void BM_PlayEffect_VoiceFree(benchmark::State& state) {
    auto engine = loopbackEngine(true);
    for (auto _ : state) {
        auto id = engine->playEffect("64.caf", 1.059463f, 0.0f, 1.0f);
        state.PauseTiming();
        engine->stopEffect(id);
        state.ResumeTiming();
    }
    state.counters["limit_us"] = 20;
}
BENCHMARK(BM_PlayEffect_VoiceFree)->Unit(benchmark::kMicrosecond);

void BM_StopEffect(benchmark::State& state) {
    auto engine = loopbackEngine(true);
    for (auto _ : state) {
        state.PauseTiming();
        auto id = engine->playEffect("64.caf", 1.0f, 0.0f, 1.0f);
        state.ResumeTiming();
        engine->stopEffect(id);
    }
}
BENCHMARK(BM_StopEffect)->Unit(benchmark::kMicrosecond);

// Mixing one second of 8 sounds on the loopback device (what a device thread would do).
void BM_RenderOneSecondOf8Voices(benchmark::State& state) {
    auto engine = loopbackEngine(true);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 8; ++i) engine->playEffect(kSampleFiles[i], 1.0f + 0.02f * i, -0.5f + 0.1f * i, 0.5f);
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine->renderSamples(SoundEngine::kLoopbackRate));
    }
}
BENCHMARK(BM_RenderOneSecondOf8Voices)->Unit(benchmark::kMillisecond);

// Output latency, as counters (ms): the engine's default set-up (on a machine without a sound
// card, the loopback device, which reports 0: its latency is the render size its caller uses),
// and, where OpenAL Soft's null backend is enabled (ALSOFT_DRIVERS=null), its device opened with
// the attributes and the alsoft.conf beside this program that a real device gets.
void BM_OutputLatency(benchmark::State& state) {
    for (auto _ : state) {
        foundation::LogCapture quiet;
        SoundEngine engine;
        if (engine.isLoopback()) {
            state.counters["default_loopback_ms"] = engine.outputLatency() * 1000.0;
        } else {
            // A real device: let it play a while first, so that its stream is under way.
            state.counters["default_device_at_open_ms"] = engine.outputLatency() * 1000.0;
            engine.playEffect("64.caf", 1.0f, 0.0f, 0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            state.counters["default_device_ms"] = engine.outputLatency() * 1000.0;
            state.counters["limit_default_device_ms"] = 10;
            state.SetLabel(engine.deviceName());
        }

        if (ALCdevice* device = alcOpenDevice("No Output")) {
            const ALCint attributes[] = {ALC_REFRESH, SoundEngine::kRefreshHz, ALC_HRTF_SOFT, ALC_FALSE, 0};
            ALCcontext* context = alcCreateContext(device, attributes);
            auto get = reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(device, "alcGetInteger64vSOFT"));
            ALCint64SOFT ns = 0;
            if (context && get) get(device, ALC_DEVICE_LATENCY_SOFT, 1, &ns);
            ALCint refresh = 0;
            alcGetIntegerv(device, ALC_REFRESH, 1, &refresh);
            state.counters["null_device_ms"] = static_cast<double>(ns) / 1e6;
            state.counters["limit_null_device_ms"] = 10;
            state.counters["null_device_period_ms"] = refresh > 0 ? 1000.0 / refresh : 0.0;
            if (context) alcDestroyContext(context);
            alcCloseDevice(device);
        }
    }
}
BENCHMARK(BM_OutputLatency)->Iterations(1);

}  // namespace

PIANO_BENCHMARK_MAIN();
