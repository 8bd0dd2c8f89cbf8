// From a touch's arrival to the sound engine's play call, while a play-like scene (many moving
// sprites and a touch-enabled layer that plays a sound on touches-began) runs at 60 frames a
// second under the application's own loop, in an X window: run it under scripts/with-xvfb.
// A second thread taps as a finger would, at random moments against the frames. The whole
// chain to the first sample at the output adds the sound device's buffer, taken from the
// alsoft.conf beside the executable (this machine has no sound card to time it on).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include "bench/support/LimitReporter.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineView.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/sound/SoundEngine.h"
#include "platform/ui/Application.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"

namespace {

constexpr double kRunSeconds = 10.0;

// The moment the tapping thread pushed its last press, and whether it was played.
std::atomic<double> gPressedAt{0.0};
std::atomic<bool> gPlayed{true};
std::vector<double> gLatencies;
int gFrames = 0;  // the director's

// The real engine, with the moment of each play call noted.
class TimedPlayer : public sound::EffectPlayer {
public:
    void preloadEffect(const std::string& file) override { engine_.preloadEffect(file); }
    sound::SoundId playEffect(const std::string& file, float pitch, float pan, float gain) override {
        const double now = ui::Clock::now();
        if (!gPlayed.exchange(true)) gLatencies.push_back(now - gPressedAt.load());
        return engine_.playEffect(file, pitch, pan, gain);
    }
    void stopEffect(sound::SoundId id) override { engine_.stopEffect(id); }

private:
    sound::SoundEngine engine_;
};

class KeyLayer : public engine::Layer {
public:
    void touchesBegan(const ui::TouchSet&, const ui::Event*) override {
        sound::SoundEngine::shared().playEffect("60.caf", 1.0f, 0.0f, 1.0f);
    }
};

std::shared_ptr<engine::Scene> PlayLikeScene(int count) {
    auto scene = engine::Node::node<engine::Scene>();
    auto sprites = engine::Node::node();
    std::mt19937 random(7);
    for (int i = 0; i < count; ++i) {
        auto note = engine::Sprite::spriteWithFile("note.png");
        if (!note) break;
        note->setPosition({float(random() % 480), float(random() % 320)});
        engine::Sprite* raw = note.get();
        note->scheduleUpdateWithPriority(
            [raw](float dt) {
                ui::Point p = raw->position();
                p.y -= 60.0f * dt;
                if (p.y < 0.0f) p.y += 320.0f;
                raw->setPosition(p);
            },
            0);
        sprites->addChild(note);
    }
    scene->addChild(sprites);
    auto keys = engine::Node::node<KeyLayer>();
    keys->setIsTouchEnabled(true);
    scene->addChild(keys);
    scene->scheduleUpdateWithPriority([](float) { ++gFrames; }, 0);
    return scene;
}

// Taps the middle of the window at random moments, one press at a time.
void Tap(std::atomic<bool>& stop) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pause(20, 90);
    SDL_Event e{};
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 1;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.75f;
    while (!stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
        gPlayed = false;
        gPressedAt = ui::Clock::now();
        e.type = SDL_FINGERDOWN;
        SDL_PushEvent(&e);
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random) / 2));
        e.type = SDL_FINGERUP;
        SDL_PushEvent(&e);
    }
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// The output buffer that alsoft.conf asks for, in seconds at 44.1 kHz.
double OutputBuffer() {
    std::ifstream conf("alsoft.conf");
    int periodSize = 1024, periods = 3;
    for (std::string line; std::getline(conf, line);) {
        if (line.rfind("period_size", 0) == 0) periodSize = std::stoi(line.substr(line.find('=') + 1));
        if (line.rfind("periods", 0) == 0) periods = std::stoi(line.substr(line.find('=') + 1));
    }
    return double(periodSize) * periods / sound::SoundEngine::kLoopbackRate;
}

void BM_TouchToPlay(benchmark::State& state) {
    ui::Screen::mainScreen().window();
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string(driver) != "x11") {
        state.SkipWithError("needs an X window: scripts/with-xvfb 1366x768 bin/bench_ui_touch");
        return;
    }
    sound::SoundEngine::setShared(std::make_shared<TimedPlayer>());
    ui::Screen::mainScreen().setInterfaceOrientation(ui::InterfaceOrientationLandscapeRight);
    auto window = ui::Window::windowWithFrame(ui::RectMake(0, 0, 480, 320));
    auto view = engine::EngineView::viewWithFrame(window->bounds());
    view->setMultipleTouchEnabled(true);
    window->addSubview(view);
    engine::Director* director = engine::Director::sharedDirector();
    if (!engine::Director::setDirectorType(engine::DirectorType::DisplayLink)) {
        engine::Director::setDirectorType(engine::DirectorType::Timer);
    }
    director->setOpenGLView(view);
    director->setAnimationInterval(1.0 / 60.0);
    window->makeKeyAndVisible();
    director->runWithScene(PlayLikeScene(static_cast<int>(state.range(0))));
    ui::Application& app = ui::Application::sharedApplication();
    for (int i = 0; i < 30; ++i) app.runPass(true);  // settles

    for (auto _ : state) {
        gLatencies.clear();
        std::atomic<bool> stop{false};
        std::thread tapper(Tap, std::ref(stop));
        const int framesBefore = gFrames;
        const double start = ui::Clock::now();
        while (ui::Clock::now() - start < kRunSeconds) app.runPass(true);
        stop = true;
        tapper.join();
        state.counters["frames_per_s"] = (gFrames - framesBefore) / kRunSeconds;
    }
    const double median = Percentile(gLatencies, 0.5) * 1e3, p99 = Percentile(gLatencies, 0.99) * 1e3;
    state.counters["taps"] = static_cast<double>(gLatencies.size());
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    state.counters["limit_p99_ms"] = 2.0;
    const double buffer = OutputBuffer() * 1e3;
    state.counters["output_buffer_ms"] = buffer;
    state.counters["chain_p99_ms"] = p99 + buffer;
    state.counters["limit_chain_p99_ms"] = 10.0;
    director->end();
    app.reset();
    sound::SoundEngine::setShared(nullptr);
}
BENCHMARK(BM_TouchToPlay)->ArgName("sprites")->Arg(300)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

PIANO_BENCHMARK_MAIN();
