/*
 * Exercises a table view inside a window with simulated mouse and wheel input. One Source object
 * serves as both data source and delegate, and it records the questions and selections it
 * receives, so the tests can compare what was asked, and in which order, with what should have
 * been. The layout of 22-point headers and 60-point rows gives the offsets used throughout. Counts
 * and cells are fetched during a driver step, so the tests step before they look at them.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/foundation/Log.h"
#include "platform/ui/Nib.h"
#include "platform/ui/TableView.h"
#include "tests/support/TestDriver.h"
#include "platform/ui/Window.h"

namespace ui {
namespace {

// Sections titled "A", "B", "B" of 3, 2 and 4 rows of 60 points; an index of the titles.
class Source : public Object, public TableViewDataSource, public TableViewDelegate {
public:
    std::vector<std::string> titles{"A", "B", "B"};
    std::vector<int> rows{3, 2, 4};
    std::vector<std::string> asked;
    std::vector<IndexPath> cellsAsked;
    std::vector<IndexPath> selected;
    // Holds distinct cells, so its size tells how many cells were in use and not how often one was
    // asked for.
    std::set<TableViewCell*> made;
    std::optional<IndexPath> redirect;
    bool refuse = false;

    int numberOfSectionsInTableView(TableView*) override {
        asked.push_back("sections");
        return static_cast<int>(titles.size());
    }
    int numberOfRowsInSection(TableView*, int s) override {
        asked.push_back("rows " + std::to_string(s));
        return rows[static_cast<std::size_t>(s)];
    }
    std::optional<std::string> titleForHeaderInSection(TableView*, int s) override {
        asked.push_back("title " + std::to_string(s));
        return titles[static_cast<std::size_t>(s)];
    }
    std::optional<std::vector<std::string>> sectionIndexTitlesForTableView(TableView*) override {
        asked.push_back("index");
        return titles;
    }
    int sectionForSectionIndexTitle(TableView*, const std::string& title, int index) override {
        asked.push_back("index " + title + " " + std::to_string(index));
        // Takes the first section with that title and ignores the index, so both entries "B" lead
        // to section 1.
        return static_cast<int>(std::find(titles.begin(), titles.end(), title) - titles.begin());
    }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView* table, IndexPath p) override {
        cellsAsked.push_back(p);
        // Asks for a used cell first and makes one only if there is none; the reuse test counts on
        // this.
        auto cell = table->dequeueReusableCellWithIdentifier("Row");
        if (!cell) cell = std::make_shared<TableViewCell>("Row");
        made.insert(cell.get());
        return cell;
    }
    float heightForRowAtIndexPath(TableView*, IndexPath) override {
        asked.push_back("height");
        return 60.0f;
    }
    std::optional<IndexPath> willSelectRowAtIndexPath(TableView*, IndexPath p) override {
        // Refusal is looked at first, so it wins even while a redirect from an earlier tap is
        // still set.
        if (refuse) return std::nullopt;
        return redirect ? redirect : p;
    }
    void didSelectRowAtIndexPath(TableView*, IndexPath p) override { selected.push_back(p); }
};

// A data source that is no ui object could not be let go of safely: it is refused.
class PlainSource : public TableViewDataSource {
public:
    int numberOfRowsInSection(TableView*, int) override { return 0; }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView*, IndexPath) override { return nullptr; }
};
// Holds if a weak reference to a data source can be pointed at a U. The assertions below are
// settled at compile time, so a change that let PlainSource through would stop the build.
template <class U>
concept Referable = requires(WeakRef<TableViewDataSource> ref, U* u) { ref.reset(u); };
static_assert(Referable<Source>);
static_assert(!Referable<PlainSource>);

class UiTableView : public ::testing::Test {
protected:
    // Declared first, so it is set up before the window and table are made and is destroyed after
    // them.
    TestDriver driver;
    std::shared_ptr<Window> window = Window::windowWithFrame(RectMake(0, 0, 320, 480));
    // Lies at the window's origin, so mouse points are also points in the table's visible area;
    // adding the scroll offset gives the place in the content.
    std::shared_ptr<TableView> table = std::make_shared<TableView>(RectMake(0, 0, 300, 200));
    std::shared_ptr<Source> source = std::make_shared<Source>();

    void SetUp() override {
        // The table gets plain pointers while the fixture keeps ownership, which lets a test
        // destroy the source under the table.
        table->setDataSource(source.get());
        table->setDelegate(source.get());
        window->addSubview(table);
        window->makeKeyAndVisible();
    }
    // A step after every event puts press, move and release in separate passes, unlike the flick
    // test, which sends them all in one.
    void drag(Point from, Point to) {
        driver.mouseDown(from);
        driver.step();
        driver.mouseMove(to);
        driver.step();
        driver.mouseUp(to);
        driver.step();
    }
};

// Content: header A 0-22, rows 22-202; header B 202-224, rows 224-344; header B 344-366,
// rows 366-606.
TEST_F(UiTableView, AsksForCountsTitlesHeightsAndIndexOnceAndCellsOnlyInSight) {
    driver.step();
    EXPECT_EQ(source->asked, (std::vector<std::string>{"sections", "rows 0", "height", "height", "height", "title 0",
                                                       "rows 1", "height", "height", "title 1", "rows 2", "height",
                                                       "height", "height", "height", "title 2", "index"}));
    // The visible height is 200: rows start at 22, 82 and 142, and the next one, at 224, is out of
    // sight.
    EXPECT_EQ(source->cellsAsked, (std::vector<IndexPath>{{0, 0}, {0, 1}, {0, 2}}));
    // Nine rows of 60 and three headers of 22 make 540 + 66 = 606.
    EXPECT_EQ(table->contentHeight(), 606.0f);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 1})->frame(), RectMake(0, 82, 280, 60));  // narrowed by the index
    source->asked.clear();
    // With nothing changed, another pass must not ask the source again.
    driver.step();
    EXPECT_TRUE(source->asked.empty());

    source->titles = {"C"};
    source->rows = {1};
    table->reloadData();
    driver.step();
    EXPECT_EQ(table->numberOfSections(), 1);
    EXPECT_EQ(table->contentHeight(), 82.0f);
    EXPECT_EQ(table->visibleCells().size(), 1u);
}

TEST_F(UiTableView, CellsScrolledOutOfSightAreReused) {
    for (float y = 0; y <= 420; y += 30) {
        table->setContentOffset({0, y});
        driver.step();
    }
    // The content of 606 less the visible 200 leaves 406 as the furthest offset, so the last
    // request, 420, is cut to that.
    EXPECT_EQ(table->contentOffset().y, 406.0f);  // clamped at the end
    // A height of 200 can touch five rows at most, for example 10 + 3 * 60 + 10, so more cells
    // than that would mean they are not reused.
    EXPECT_LE(source->made.size(), 5u);
    EXPECT_EQ(source->cellsAsked.back(), (IndexPath{2, 3}));
    for (const auto& cell : table->visibleCells()) EXPECT_EQ(cell->superview(), table.get());
}

TEST_F(UiTableView, AnOffsetIsClampedToTheContentAsReloaded) {
    TableView fresh(RectMake(0, 0, 300, 200));
    fresh.setDataSource(source.get());
    fresh.setContentOffset({0, 100});  // before its first layout
    // The furthest offset for this source is 406, so 100 must be kept even though no pass has
    // measured the content yet.
    EXPECT_EQ(fresh.contentOffset().y, 100.0f);
    source->rows = {3, 2, 40};
    table->reloadData();
    table->setContentOffset({0, 1000});
    // The source now has 45 rows, so the content is 2700 + 66 = 2766 high and 1000 fits. Clamping
    // against the earlier counts would have given 406, and no step runs in between to refresh
    // them.
    EXPECT_EQ(table->contentOffset().y, 1000.0f);
}

TEST_F(UiTableView, RegisteredLayoutsMakeCellsWhenTheQueueIsEmpty) {
    EXPECT_EQ(table->dequeueReusableCellWithIdentifier("Cell"), nullptr);
    table->registerNib(Nib::nibWithContents("Cell", R"(<layout><object class="TableViewCell" reuseIdentifier="Cell">
        <object class="Label" text="row"/></object></layout>)"), "Cell");
    const auto a = table->dequeueReusableCellWithIdentifier("Cell");
    const auto b = table->dequeueReusableCellWithIdentifier("Cell");
    ASSERT_TRUE(a && b);
    // The first cell was never handed back, so the second request must build another from the
    // layout.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->reuseIdentifier(), "Cell");
    EXPECT_EQ(a->subviews().size(), 1u);

    table->registerNib(Nib::nibWithContents("NotACell", R"(<layout><object class="Label"/></layout>)"), "Other");
    foundation::LogCapture log;
    // A registered layout whose object is not a cell gives null and one log line.
    EXPECT_EQ(table->dequeueReusableCellWithIdentifier("Other"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(UiTableView, TheIndexStripScrollsToTheSectionItsTitleNames) {
    driver.step();
    const Rect strip = table->sectionIndexFrame();
    EXPECT_EQ(strip, RectMake(280, 0, 20, 200));
    // Three titles of 16 points centred: 76-92, 92-108, 108-124. The later "B" leads to section 1.
    driver.mouseDown({290, 115});
    driver.step();
    EXPECT_EQ(source->asked.back(), "index B 2");
    // Section 1 begins after header A and its three rows: 22 + 3 * 60 = 202.
    EXPECT_EQ(table->contentOffset().y, 202.0f);
    // Sliding along the strip without letting go picks titles anew: 80 lies in 76-92, which is
    // "A", so the table returns to the top.
    driver.mouseMove({290, 80});
    driver.step();
    EXPECT_EQ(table->contentOffset().y, 0.0f);
    driver.mouseUp({290, 80});
    driver.step();
    EXPECT_TRUE(source->selected.empty());
}

TEST_F(UiTableView, ATapSelectsADragScrollsAndTheWheelScrolls) {
    driver.step();
    driver.tap({100, 100});  // row (0, 1)
    EXPECT_EQ(source->selected, (std::vector<IndexPath>{{0, 1}}));
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 1})->isSelected());

    drag({100, 150}, {100, 120});
    EXPECT_EQ(table->contentOffset().y, 30.0f);
    // The drag started on a row but adds no selection; the one counted is from the tap.
    EXPECT_EQ(source->selected.size(), 1u);
    drag({100, 10}, {100, 190});  // clamped at the top
    EXPECT_EQ(table->contentOffset().y, 0.0f);
    drag({100, 100}, {104, 104});  // below the slop: a tap
    // The table is back at the top, so this tap lands on row (0, 1) again. A row that is already
    // selected is still reported.
    EXPECT_EQ(source->selected.size(), 2u);

    driver.wheel({100, 100}, -3);  // towards the user: the content moves up
    driver.step();
    // Three wheel notches move the content by 120 points, 40 for each.
    EXPECT_EQ(table->contentOffset().y, 120.0f);
    driver.wheel({100, 100}, 10);
    driver.step();
    EXPECT_EQ(table->contentOffset().y, 0.0f);
}

TEST_F(UiTableView, AFlickWithinOnePassScrollsAndSelectsNothing) {
    driver.step();
    driver.mouseDown({100, 150});
    driver.mouseMove({100, 110});
    driver.mouseUp({100, 110});
    driver.step();
    // Even with press, move and release handled in the same pass, the movement from 150 to 110 is
    // applied as 40 points of scrolling.
    EXPECT_EQ(table->contentOffset().y, 40.0f);
    // A release far from the press, with no move between: no tap either.
    driver.mouseDown({100, 150});
    driver.step();
    driver.mouseUp({100, 120});
    driver.step();
    EXPECT_TRUE(source->selected.empty());
}

TEST_F(UiTableView, WillSelectMayRedirectOrRefuse) {
    driver.step();
    source->redirect = IndexPath{0, 2};
    // The tap is on row (0, 0), at 22-82. Both the report to the delegate and the table's own
    // record must name the redirected row instead.
    driver.tap({100, 30});
    EXPECT_EQ(source->selected, (std::vector<IndexPath>{{0, 2}}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 2}));
    source->refuse = true;
    driver.tap({100, 100});
    EXPECT_EQ(source->selected.size(), 1u);
}

TEST_F(UiTableView, AHeaderTakesTapsAlsoWhereItFloatsOverRows) {
    driver.step();
    driver.tap({100, 10});  // header A in its place
    table->setContentOffset({0, 30});
    driver.step();
    // At an offset of 30 this point is 40 in the content, inside row (0, 0), but the floating
    // header covers it and takes the tap.
    driver.tap({100, 10});  // header A floating over row (0, 0)
    EXPECT_TRUE(source->selected.empty());
    // Just below the header, 30 + 30 = 60 in the content, the same row can be tapped.
    driver.tap({100, 30});
    EXPECT_EQ(source->selected, (std::vector<IndexPath>{{0, 0}}));
}

TEST_F(UiTableView, ADataSourceThatGoesAwayLeavesAnEmptyTable) {
    driver.step();
    // This drops the fixture's pointer, and the source goes with it. The table must notice on
    // reload, and not call into the destroyed object.
    source.reset();
    table->reloadData();
    driver.step();
    EXPECT_EQ(table->numberOfSections(), 0);
    EXPECT_TRUE(table->visibleCells().empty());
}

}  // namespace
}  // namespace ui
