// The chooser on the software renderer at 480 x 320, with the shipped lists and layouts:
// building a selection scene (controller, layouts, both lists) up to its first composed frame,
// and one frame of the chooser while its melody table scrolls.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/support/LimitReporter.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineView.h"
#include "platform/engine/Scene.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "select/MelodySelectScene.h"
#include "select/MelodySelectViewController.h"
#include "tests/support/TestDriver.h"

namespace {

using engine::Director;

struct Stage {
    ui::TestDriver driver;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<engine::EngineView> engineView;
    foundation::LogCapture quiet;

    Stage() {
        char* base = SDL_GetBasePath();
        foundation::Bundle::setMainBundlePath(std::string(base ? base : "./") + "resources");
        SDL_free(base);
        ui::Screen::mainScreen().setInterfaceOrientation(ui::InterfaceOrientationLandscapeRight);
        window = ui::Window::windowWithFrame(ui::RectMake(0, 0, 480, 320));
        engineView = engine::EngineView::viewWithFrame(window->bounds());
        Director::sharedDirector()->setOpenGLView(engineView);
        window->addSubview(engineView);
        window->makeKeyAndVisible();
        Director::sharedDirector()->runWithScene(engine::Node::node<engine::Scene>());
    }
    // One frame: the director's, then the window composed and presented.
    void frame() {
        Director::sharedDirector()->drawScene();
        ui::Application::sharedApplication().composite();
        SDL_RenderPresent(ui::Screen::mainScreen().renderer());
    }
    MelodySelectViewController* chooser() const {
        return dynamic_cast<MelodySelectViewController*>(engineView->subviews().back()->viewController());
    }
};

Stage& TheStage() {
    static Stage* stage = new Stage;
    return *stage;
}

// Each new scene replaces the one before, as every return to the chooser does.
void BM_BuildSelectionScene(benchmark::State& state) {
    Stage& s = TheStage();
    // The process's first chooser also renders its texts; later ones find them cached.
    static const double first = [&s] {
        const auto start = std::chrono::steady_clock::now();
        Director::sharedDirector()->replaceScene(MelodySelectScene::melodySelectScene());
        s.frame();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }();
    state.counters["first_ms"] = first;
    for (auto _ : state) {
        Director::sharedDirector()->replaceScene(MelodySelectScene::melodySelectScene());
        s.frame();
    }
    state.counters["limit_ms"] = 20;
}
BENCHMARK(BM_BuildSelectionScene)->Unit(benchmark::kMillisecond);

// Down and back over the melody table, 3 points a frame.
void BM_ScrollChooserFrame(benchmark::State& state) {
    Stage& s = TheStage();
    Director::sharedDirector()->replaceScene(MelodySelectScene::melodySelectScene());
    s.frame();
    ui::TableView& table = *s.chooser()->melodyTab();
    const float end = table.contentHeight() - table.bounds().size.height;
    float y = 0, step = 3;
    for (auto _ : state) {
        y += step;
        if (y < 0 || y > end) step = -step;
        table.setContentOffset({0, y});
        s.frame();
    }
    state.counters["limit_ms"] = 2;
}
BENCHMARK(BM_ScrollChooserFrame)->Unit(benchmark::kMillisecond);

}  // namespace

PIANO_BENCHMARK_MAIN();
