// The whole game as a process, measured from outside through the frame probe (FrameProbe.cpp):
// launch to the chooser's first presented frame, resident memory at the chooser and in a
// melody, a key touch to its sound starting, and the CPU a melody takes in an X window.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include "bench/support/LimitReporter.h"
#include "tests/support/GameProcess.h"

using gametest::GameProcess;
using namespace std::chrono_literals;

namespace {

// The first melody row of the chooser, then the C key a few times once the melody plays.
const std::string kFirstMelody = "0.5:300:95";
const std::string kKeyTaps = ",2.5:30:315,3.0:30:315,3.5:30:315,4.0:30:315,4.5:30:315,5.0:30:315";
const std::string kMelodyBuilt = "音符数为：";
constexpr double kSameFrameUs = 1e6 / 60.0;

long long now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The numbers after `word` in a line.
std::vector<long long> numbersAfter(const std::string& line, const std::string& word) {
    std::istringstream in(line.substr(line.find(word) + word.size()));
    std::vector<long long> numbers;
    for (std::string item; in >> item;) {
        if (!item.empty() && std::isdigit(static_cast<unsigned char>(item[0]))) numbers.push_back(std::stoll(item));
    }
    return numbers;
}

long long field(const std::string& line, const std::string& word) {
    const auto numbers = numbersAfter(line, word);
    return numbers.empty() ? 0 : numbers.front();
}

double residentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return static_cast<double>(field(line, "VmRSS:")) / 1024.0;
    }
    return 0.0;
}

// User and system time of the process, in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i) rest >> skip;  // state ... cmajflt
    double user = 0, system = 0;
    rest >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::vector<std::string> probeEnvironment(const std::string& taps) {
    return {"LD_PRELOAD=" PIANO_FRAME_PROBE, "PIANO_PROBE_TAPS=" + taps};
}

void LaunchToChooser(benchmark::State& state) {
    for (auto _ : state) {
        const long long start = now();
        GameProcess game(PIANO_GAME_EXECUTABLE, probeEnvironment(""));
        const auto first = game.waitForLineStartingWith("probe: first-present", 20s);
        if (!first) {
            state.SkipWithError("no frame presented");
            return;
        }
        state.SetIterationTime(static_cast<double>(field(*first, "first-present") - start) / 1e9);
        game.signal(SIGTERM);
        game.waitForExit(10s);
    }
    state.counters["limit_ms"] = 150;
}
BENCHMARK(LaunchToChooser)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void ResidentMemoryAndKeyToSound(benchmark::State& state) {
    for (auto _ : state) {
        GameProcess game(PIANO_GAME_EXECUTABLE, probeEnvironment(kFirstMelody + kKeyTaps));
        if (!game.waitForLineStartingWith("probe: first-present", 20s)) {
            state.SkipWithError("no frame presented");
            return;
        }
        std::this_thread::sleep_for(400ms);
        state.counters["chooser_MB"] = residentMegabytes(game.pid());
        if (!game.waitForLineStartingWith(kMelodyBuilt, 10s)) {
            state.SkipWithError("the melody did not start");
            return;
        }
        std::vector<double> latencies;
        for (std::size_t from = 0, taps = 0; taps < 6; ++taps) {
            const auto tap = game.waitForLineStartingWith("probe: tap", 10s, from);
            if (!tap) break;
            from = static_cast<std::size_t>(std::find(game.lines().begin(), game.lines().end(), *tap) - game.lines().begin()) + 1;
            // The key's sound starts in the pass that takes the touch, before any note's; a later
            // one is a note's, where the key found no sample (before the melody's first note).
            const auto play = game.waitForLineStartingWith("probe: play", 1s, from);
            if (!play) continue;
            const double us = static_cast<double>(field(*play, "play") - field(*tap, "tap")) / 1e3;
            if (us < kSameFrameUs) latencies.push_back(us);
        }
        state.counters["melody_MB"] = residentMegabytes(game.pid());
        std::sort(latencies.begin(), latencies.end());
        state.counters["keys_sounded"] = static_cast<double>(latencies.size());
        if (!latencies.empty()) {
            state.counters["key_to_sound_median_us"] = latencies[latencies.size() / 2];
            state.counters["key_to_sound_max_us"] = latencies.back();
        }
        game.signal(SIGTERM);
        game.waitForExit(10s);
    }
    state.counters["limit_chooser_MB"] = 80;
    state.counters["limit_melody_MB"] = 80;
}
BENCHMARK(ResidentMemoryAndKeyToSound)->Iterations(1)->Unit(benchmark::kMillisecond);

// A melody in a real X window at scale 2 (a 1024 x 768 desktop), with the renderer set up by
// the environment entries.
void MelodyCpuInXWindow(benchmark::State& state, const std::vector<std::string>& renderer, double limitPercent) {
    for (auto _ : state) {
        // The probe only in the game, not in the X server.
        std::vector<std::string> command = {"1024x768", "env"};
        for (const auto& e : probeEnvironment(kFirstMelody)) command.push_back(e);
        command.insert(command.end(), renderer.begin(), renderer.end());
        command.insert(command.end(), {"SDL_RENDER_BATCHING=1", PIANO_GAME_EXECUTABLE});
        GameProcess xserver(PIANO_WITH_XVFB, {}, command);
        const auto first = xserver.waitForLineStartingWith("probe: first-present", 30s);
        if (!first) {
            state.SkipWithError("no X window here");
            return;
        }
        const auto pid = static_cast<pid_t>(field(*first, " pid"));
        if (!xserver.waitForLineStartingWith(kMelodyBuilt, 10s)) {
            state.SkipWithError("the melody did not start");
            return;
        }
        std::this_thread::sleep_for(1s);
        const std::size_t from = xserver.lines().size();
        const auto startLine = xserver.waitForLineStartingWith("probe: presents", 2s, from);
        const double cpuStart = cpuSeconds(pid);
        std::this_thread::sleep_for(5s);
        const double cpuUsed = cpuSeconds(pid) - cpuStart;
        const auto endLine = xserver.waitForLineStartingWith("probe: presents", 2s, xserver.lines().size());
        if (startLine && endLine) {
            const auto a = numbersAfter(*startLine, "presents"), b = numbersAfter(*endLine, "presents");
            state.counters["frames_per_s"] = static_cast<double>(b[0] - a[0]) / (static_cast<double>(b[1] - a[1]) / 1e9);
        }
        state.counters["cpu_percent"] = cpuUsed / 5.0 * 100.0;
        kill(pid, SIGTERM);
        xserver.waitForExit(10s);
    }
    if (limitPercent > 0) state.counters["limit_cpu_percent"] = limitPercent;
}
// The software renderer on SDL's own window framebuffer, which would otherwise be drawn by GL.
BENCHMARK_CAPTURE(MelodyCpuInXWindow, software,
                  std::vector<std::string>{"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"}, 10.0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(MelodyCpuInXWindow, opengl_llvmpipe, std::vector<std::string>{"SDL_RENDER_DRIVER=opengl"}, 0.0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

PIANO_BENCHMARK_MAIN();
