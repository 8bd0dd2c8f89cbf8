// Composing a chooser-like screen at 480 x 320 on the software renderer: a navigation bar,
// a table of categories and a table of melodies in sections with an index strip, 60-point
// rows of Chinese labels.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/LimitReporter.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextCache.h"
#include "platform/ui/Window.h"
#include "tests/support/TestDriver.h"

namespace {

using namespace ui;

// The cell's labels are found again by their place among its subviews, so the order of these calls
// decides which text each label shows.
std::shared_ptr<Label> AddLabel(TableViewCell& cell, Rect frame, int size) {
    auto label = std::make_shared<Label>(frame);
    label->setFontSize(size);
    cell.addSubview(label);
    return label;
}

// Feeds both tables from one object: the callbacks compare the table pointer to tell the 12
// categories from the 26 x 4 = 104 melodies. The tables are given it as a raw pointer, so it has
// to live as long as they ask for rows.
class Chooser : public Object, public TableViewDataSource, public TableViewDelegate {
public:
    std::shared_ptr<TableView> classTab = std::make_shared<TableView>(RectMake(0, 44, 160, 276));
    std::shared_ptr<TableView> melodyTab = std::make_shared<TableView>(RectMake(160, 44, 320, 276));
    std::vector<std::string> sections;

    Chooser() {
        // Makes the one-letter strings "A" to "Z". Their number must match the 26 sections
        // reported below, because the section number indexes this list unchecked.
        for (char c = 'A'; c <= 'Z'; ++c) sections.emplace_back(1, c);
    }
    int numberOfSectionsInTableView(TableView* t) override { return t == melodyTab.get() ? 26 : 1; }
    int numberOfRowsInSection(TableView* t, int) override { return t == melodyTab.get() ? 4 : 12; }
    std::optional<std::string> titleForHeaderInSection(TableView* t, int s) override {
        if (t != melodyTab.get()) return std::nullopt;
        return sections[static_cast<std::size_t>(s)];
    }
    std::optional<std::vector<std::string>> sectionIndexTitlesForTableView(TableView* t) override {
        if (t != melodyTab.get()) return std::nullopt;
        return sections;
    }
    float heightForRowAtIndexPath(TableView*, IndexPath) override { return 60.0f; }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView* t, IndexPath p) override {
        auto cell = t->dequeueReusableCellWithIdentifier("Cell");
        if (!cell) {
            cell = std::make_shared<TableViewCell>("Cell");
            // The labels start at 4, 22 and 40 points and are 18 high, so the last ends at 58,
            // inside the 60-point row.
            for (int i = 0; i < 3; ++i) AddLabel(*cell, RectMake(10, 4 + 18.0f * i, 250, 18), i == 0 ? 17 : 12);
        }
        // The cast is unchecked: the first three subviews of a cell must be the labels added
        // above, also when the cell is a reused one.
        auto text = [&](int i) { return std::static_pointer_cast<Label>(cell->subviews()[static_cast<std::size_t>(i)]); };
        if (t == classTab.get()) {
            text(0)->setText(foundation::StringWithFormat("曲目分类%d", p.row));
            text(1)->setText(foundation::StringWithFormat("共%@首", p.row * 3 + 4));
        } else {
            text(0)->setText(foundation::StringWithFormat("%@ 小星星变奏曲 %d", sections[static_cast<std::size_t>(p.section)], p.row));
            text(1)->setText(foundation::StringWithFormat("难度:%@", p.row % 5 + 1));
            // Section 2, row 3 gives 120 + 14 + 3 = 137. With four rows to a section and steps of
            // 7 between sections, no two melodies share a count, so each row brings text of its
            // own to render.
            text(2)->setText(foundation::StringWithFormat("音符数:%@", 120 + p.section * 7 + p.row));
        }
        return cell;
    }
};

// Holds the whole test screen. Members are built in the order they are declared, so the driver is
// set up before the chooser makes its tables and before the constructor body touches the screen.
struct Screen480 {
    TestDriver driver;
    std::shared_ptr<Window> window;
    std::shared_ptr<Chooser> chooser = std::make_shared<Chooser>();

    Screen480() {
        Screen::mainScreen().setInterfaceOrientation(InterfaceOrientationLandscapeRight);
        window = Window::windowWithFrame(RectMake(0, 0, 480, 320));
        auto root = View::viewWithFrame(window->bounds());
        root->setBackgroundColor(Color::white());
        auto bar = std::make_shared<NavigationBar>(RectMake(0, 0, 480, 44));
        auto item = std::make_shared<NavigationItem>("选择曲谱");
        item->setLeftBarButtonItem(BarButtonItem::itemWithSystemItem(BarButtonSystemItemReply, {}));
        item->setRightBarButtonItem(BarButtonItem::itemWithSystemItem(BarButtonSystemItemSearch, {}));
        bar->pushNavigationItem(item);
        for (auto* t : {chooser->classTab.get(), chooser->melodyTab.get()}) {
            t->setDataSource(chooser.get());
            t->setDelegate(chooser.get());
        }
        root->addSubview(chooser->classTab);
        root->addSubview(chooser->melodyTab);
        // Added after the tables, so the bar lies above them in the view order.
        root->addSubview(bar);
        window->addSubview(root);
        window->makeKeyAndVisible();
    }
    // Composes the chooser, drawing out what the renderer batched; with present, shows it.
    void frame(bool present = true) {
        Application::sharedApplication().composite();
        SDL_Renderer* renderer = Screen::mainScreen().renderer();
        // Presenting also carries out the queued drawing. Without the flush in the other branch,
        // the unpresented case would time little more than the queueing of commands.
        if (present) SDL_RenderPresent(renderer);
        else SDL_RenderFlush(renderer);
    }
};

Screen480& TheScreen() {
    // Built on first use and never deleted, so both benchmarks share one screen, with its scroll
    // position and cached text, and no destructor runs at exit.
    static Screen480* s = new Screen480;
    return *s;
}

// A steady chooser frame renders no text; arg 1: presented as well.
void BM_ComposeChooserWarm(benchmark::State& state) {
    Screen480& s = TheScreen();
    const bool present = state.range(0) != 0;
    s.frame();  // warms the glyph cache
    if (const char* path = std::getenv("UI_BENCH_PNG")) s.driver.readFrame().savePNG(path);
    // The count runs on over the life of the cache, so only its growth during the loop is
    // reported. The warming frame and the optional picture come before this line and stay out of
    // both the count and the timing.
    const std::size_t before = TextCache::shared().renderCount();
    for (auto _ : state) s.frame(present);
    state.counters["text_renders"] = static_cast<double>(TextCache::shared().renderCount() - before);
    state.counters["limit_text_renders"] = 0;
}
BENCHMARK(BM_ComposeChooserWarm)->ArgName("present")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Scrolls the melody table down and back over rows seen in the first pass.
void BM_ScrollSeenRows(benchmark::State& state) {
    Screen480& s = TheScreen();
    TableView& table = *s.chooser->melodyTab;
    // The furthest offset that still fills the table. The rows alone make 104 x 60 = 6240 points,
    // so with 276 visible this is at least 5964.
    const float end = table.contentHeight() - table.bounds().size.height;
    // An untimed pass that draws the rows once, so their text is already cached when counting
    // starts. Steps of 7 points are far shorter than a row, so none is jumped over.
    for (float y = 0; y <= end; y += 7) {
        table.setContentOffset({0, y});
        s.frame();
    }
    const std::size_t before = TextCache::shared().renderCount();
    float y = 0, step = 7;
    for (auto _ : state) {
        y += step;
        // The direction turns only once the offset has left the range, so one frame is drawn up to
        // 7 points outside it. Going back from 7, the offsets are 0, -7, then 0 again: the next
        // step is always back inside, so the direction cannot flip twice in a row.
        if (y < 0 || y > end) step = -step;
        table.setContentOffset({0, y});
        s.frame();
    }
    state.counters["text_renders"] = static_cast<double>(TextCache::shared().renderCount() - before);
    state.counters["limit_text_renders"] = 0;
}
BENCHMARK(BM_ScrollSeenRows)->Unit(benchmark::kMillisecond);

}  // namespace

PIANO_BENCHMARK_MAIN();
