// The engine's per-frame costs: the scheduler with one 0.01 s timer per node, and drawing
// sprites of one texture at 480 x 320, alone and batched, on the software renderer and,
// where SDL_VIDEODRIVER=offscreen gives one, GL. The report says whether each limit was met.

#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/support/LimitReporter.h"
#include "bench/support/RenderTarget.h"
#include "platform/engine/Director.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteBatchNode.h"
#include "platform/engine/Texture2D.h"

namespace {

using engine::Director;
using engine::Node;

// Every frame's time exceeds 0.01 s: each timer is called at every tick. Released: all but
// 1,000 of them, spread among the others, are unscheduled after the first tick and should
// cost nothing.
void BM_SchedulerFrame(benchmark::State& state) {
    const int timers = static_cast<int>(state.range(0));
    const bool released = state.range(1) != 0;
    auto scene = Node::node<engine::Scene>();
    float sum = 0.0f;
    for (int i = 0; i < timers; ++i) {
        auto note = Node::node();
        note->schedule([&sum](float dt) { sum += dt; }, 0.01f, "positionPracticeUpdate");
        scene->addChild(note);
    }
    scene->onEnter();
    engine::Scheduler& scheduler = Director::sharedDirector()->scheduler();
    scheduler.tick(1.0f / 60.0f);
    const int keepEvery = timers / 1000;
    for (int i = 0; released && i < timers; ++i) {
        if (i % keepEvery != 0) scene->children()[i]->unschedule("positionPracticeUpdate");
    }
    for (auto _ : state) scheduler.tick(1.0f / 60.0f);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * timers);
    scene->onExit();
    scene->cleanup();
}
BENCHMARK(BM_SchedulerFrame)
    ->ArgNames({"timers", "released"})
    ->ArgsProduct({{1000, 10000, 50000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The director lets go of the renderer before it goes.
struct Target : bench_support::RenderTarget {
    using RenderTarget::RenderTarget;
    ~Target() { Director::sharedDirector()->end(); }
};

std::shared_ptr<engine::Texture2D> noteTexture(SDL_Renderer* renderer) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 200));
    auto texture = engine::Texture2D::textureWithSurface(renderer, s);
    SDL_FreeSurface(s);
    return texture;
}

// sprites; batched or not; GL or software; half hidden and half off-screen or all visible.
void BM_DrawSprites(benchmark::State& state) {
    const bool batched = state.range(1) != 0, gl = state.range(2) != 0, hidden = state.range(3) != 0;
    Target target(gl);
    if (!target.renderer()) {
        state.SkipWithError("no such renderer here");
        return;
    }
    Director* director = Director::sharedDirector();
    director->setSDLRenderer(target.renderer());
    director->reshape({480.0f, 320.0f});
    auto texture = noteTexture(target.renderer());
    std::shared_ptr<Node> root = batched ? std::static_pointer_cast<Node>(engine::SpriteBatchNode::batchNodeWithTexture(texture))
                                         : Node::node();
    for (int i = 0; i < state.range(0); ++i) {
        auto sprite = engine::Sprite::spriteWithTexture(texture, ui::RectMake(0, 0, 16, 16));
        sprite->setPosition({float(i * 7 % 480), float(i * 13 % 320)});
        sprite->setScale(0.7f);
        if (hidden) {
            if (i % 2) sprite->setVisible(false);
            else sprite->setPosition({-100.0f, float(i % 320)});
        }
        root->addChild(sprite);
    }
    engine::Renderer& renderer = director->renderer();
    renderer.pushTarget(nullptr, {480.0f, 320.0f}, true);
    Uint32 px = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    for (auto _ : state) {
        renderer.resetDrawCalls();
        root->visit(renderer, engine::AffineTransform::identity());
        // Reading a pixel waits until the drawing is done.
        SDL_RenderReadPixels(target.renderer(), &corner, SDL_PIXELFORMAT_RGBA8888, &px, 4);
    }
    benchmark::DoNotOptimize(px);
    state.counters["draw_calls"] = renderer.drawCalls();
    renderer.popTarget();
    root.reset();
    texture.reset();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawSprites)
    ->ArgNames({"sprites", "batched", "gl", "hidden"})
    ->ArgsProduct({{1, 1000, 2000, 50000}, {0, 1}, {0, 1}, {0}})
    ->Args({2000, 0, 0, 1})
    ->Args({2000, 1, 0, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

PIANO_BENCHMARK_MAIN();
