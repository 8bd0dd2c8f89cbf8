// The chooser's two tables, filled from lists of the test's own.

#include <gtest/gtest.h>

#include <set>

#include "platform/ui/Screen.h"
#include "tests/select/ChooserFixture.h"

namespace selecttest {
namespace {

using Strings = std::vector<std::string>;

class ChooserTables : public ChooserFixture {
protected:
    // Categories "1" (melody_list_1, sections a, b, a) and "2" (melody_list_2, one row), and
    // a third whose list is missing.
    MelodySelectViewController* launchOwnLists() {
        auto& bundle = ownBundle();
        // The count 12 differs on purpose from the four rows of the list, so a shown 12 can only
        // come from this entry. The second count is a string, to cover both element types.
        bundle.write("class_list.plist", CategoryList({{"儿歌", "<integer>12</integer>", "melody_list_1"},
                                                       {"民歌", "<string>1</string>", "melody_list_2"},
                                                       {"空", "<integer>0</integer>", "melody_list_9"}}));
        // A section is a run of neighbouring entries whose paths share the first letter: a1, a2 |
        // b | a3 gives a, b, a with 2, 1 and 1 rows. The second a is not merged into the first.
        bundle.write("melody_list_1.plist",
                     MelodyList({{"a1.pm", "一"}, {"a2.pm", "二", "<string>2.5</string>"}, {"b.pm", "三"}, {"a3.pm", "四"}}));
        bundle.write("melody_list_2.plist", MelodyList({{"x.pm", "星"}}));
        return launch();
    }
    // The melody list of many rows, for scrolling.
    MelodySelectViewController* launchLongList() {
        std::vector<Melody> many;
        // All paths begin with m, so the thirty rows form one section and the last is {0, 29}.
        for (int i = 0; i < 30; ++i) many.push_back({"m" + std::to_string(i) + ".pm", "曲" + std::to_string(i)});
        ownBundle().write("class_list.plist", CategoryList({{"儿歌", "<integer>30</integer>", "melody_list_1"}}));
        ownBundle().write("melody_list_1.plist", MelodyList(many));
        return launch();
    }
    // Order: name, difficulty, note count. The cell and its three labels must exist.
    static Strings texts(const std::shared_ptr<MelodyCell>& cell) {
        return {cell->nameLabel()->text(), cell->decLabel()->text(), cell->locLabel()->text()};
    }
};

TEST_F(ChooserTables, AnswerEachTableItsOwnWay) {
    MelodySelectViewController* c = launchOwnLists();
    ASSERT_TRUE(c && c->melodyTab() && c->classTab());
    // A table the controller does not own, to pin its fallback answers: one section, no rows, no
    // cell.
    const auto other = std::make_shared<ui::TableView>(ui::RectMake(0, 0, 100, 100));
    const struct {
        const char* table;
        ui::TableView* view;
        int sections;
        int rows;
        std::optional<std::string> header;
        std::optional<Strings> index;
        int sectionForLaterA;
        bool hasCells;
    } cases[] = {
        {"melody", c->melodyTab().get(), 3, 2, "a", Strings{"a", "b", "a"}, 0, true},
        {"category", c->classTab().get(), 1, 3, std::nullopt, std::nullopt, 0, true},
        {"other", other.get(), 1, 0, std::nullopt, std::nullopt, 0, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.table);
        EXPECT_EQ(c->numberOfSectionsInTableView(k.view), k.sections);
        EXPECT_EQ(c->numberOfRowsInSection(k.view, 0), k.rows);
        EXPECT_EQ(c->titleForHeaderInSection(k.view, 0), k.header);
        // Nothing and an empty list are different answers here: the category table returns
        // nullopt, and its view then shows no titles.
        EXPECT_EQ(c->sectionIndexTitlesForTableView(k.view), k.index);
        // The title decides, not the position: "a" at position 2 leads to section 0, the first
        // match. The "b" below, asked with position 0, still gives section 1.
        EXPECT_EQ(c->sectionForSectionIndexTitle(k.view, "a", 2), k.sectionForLaterA);  // the later "a"
        EXPECT_EQ(c->heightForRowAtIndexPath(k.view, {0, 0}), 60.0f);
        // Returning the same path lets the selection go ahead unchanged.
        EXPECT_EQ(c->willSelectRowAtIndexPath(k.view, {0, 1}), (ui::IndexPath{0, 1}));
        EXPECT_EQ(c->cellForRowAtIndexPath(k.view, {0, 0}) != nullptr, k.hasCells);
    }
    EXPECT_EQ(c->numberOfRowsInSection(c->melodyTab().get(), 1), 1);
    EXPECT_EQ(c->sectionForSectionIndexTitle(c->melodyTab().get(), "b", 0), 1);

    // The table shows it so: headers, rows of 60 points, the index strip.
    EXPECT_EQ(c->melodyTab()->contentHeight(), 3 * 22.0f + 4 * 60.0f);
    // Without a title the section adds no header: 180 points, against 3 * 22 + 4 * 60 = 306 for
    // the melodies.
    EXPECT_EQ(c->classTab()->contentHeight(), 3 * 60.0f);
    EXPECT_EQ(c->melodyTab()->sectionIndexTitles(), (Strings{"a", "b", "a"}));
    EXPECT_TRUE(c->classTab()->sectionIndexTitles().empty());
}

TEST_F(ChooserTables, RowsShowTheirEntriesTexts) {
    MelodySelectViewController* c = launchOwnLists();
    ASSERT_TRUE(c);
    const auto first = cell<MelodyCell>(c->melodyTab(), {0, 0});
    ASSERT_TRUE(first && first->nameLabel() && first->decLabel() && first->locLabel());
    EXPECT_EQ(texts(first), (Strings{"一", "难度:3", "音符数:27"}));
    EXPECT_EQ(texts(cell<MelodyCell>(c->melodyTab(), {0, 1})), (Strings{"二", "难度:2.5", "音符数:27"}));
    // Row {2, 0} starts at 246 points, after three headers and three rows, so it is still partly
    // on show in a table 276 points high.
    EXPECT_EQ(texts(cell<MelodyCell>(c->melodyTab(), {2, 0})), (Strings{"四", "难度:3", "音符数:27"}));
    EXPECT_EQ(first->reuseIdentifier(), "MelodyCellIdentifier");
    EXPECT_FALSE(first->name());  // the value fields stay empty

    const auto category = cell<ClassCell>(c->classTab(), {0, 0});
    ASSERT_TRUE(category && category->className() && category->classNum());
    EXPECT_EQ(category->className()->text(), "儿歌");
    EXPECT_EQ(category->classNum()->text(), "共12首");
    // The count given as a string reads like one given as an integer.
    EXPECT_EQ(cell<ClassCell>(c->classTab(), {0, 1})->classNum()->text(), "共1首");
    EXPECT_EQ(category->reuseIdentifier(), "ClassCellIdentifier");
}

TEST_F(ChooserTables, ScrolledRowsReuseTheirCells) {
    MelodySelectViewController* c = launchLongList();
    ASSERT_TRUE(c);
    ui::TableView& table = *c->melodyTab();
    std::set<ui::TableViewCell*> cells;
    // Steps of 25 points are shorter than a row, so no row is jumped over. The content is 22 + 30
    // * 60 = 1822 points high and the last offset is 1800, which leaves the final row on show for
    // the check after the loop.
    for (float y = 0; y <= table.contentHeight(); y += 25) {
        table.setContentOffset({0, y});
        driver_.step();
        for (const auto& shown : table.visibleCells()) cells.insert(shown.get());
    }
    EXPECT_LE(cells.size(), 7u);  // 276 points of 60-point rows, and one coming in
    const auto last = cell<MelodyCell>(c->melodyTab(), {0, 29});
    ASSERT_TRUE(last);
    // A reused cell has shown other rows before, so all three texts are compared to catch one left
    // over from an earlier row.
    EXPECT_EQ(texts(last), (Strings{"曲29", "难度:3", "音符数:27"}));
}

TEST_F(ChooserTables, ALaterChooserLoadsItsCellsFromTheLayoutsWithTheSameTexts) {
    MelodySelectViewController* first = launchOwnLists();
    ASSERT_TRUE(first);
    // This chooser has no scene or window, so the test must load, size and lay out its view by
    // hand. The frame comes before the layout calls, and the tables are laid out last, so that
    // they have cells to ask for.
    MelodySelectViewController second;
    const auto view = second.view();
    view->setFrame(ui::RectMake(0, 0, 480, 320));
    view->layoutIfNeeded();
    second.melodyTab()->layoutIfNeeded();
    second.classTab()->layoutIfNeeded();

    for (ui::IndexPath p : {ui::IndexPath{0, 0}, ui::IndexPath{0, 1}, ui::IndexPath{1, 0}}) {
        const auto a = cell<MelodyCell>(first->melodyTab(), p);
        const auto b = cell<MelodyCell>(second.melodyTab(), p);
        ASSERT_TRUE(a && b);
        // Compares pointers: equal texts must come from two separate cells.
        EXPECT_NE(a, b);
        EXPECT_EQ(texts(b), texts(a));
    }
    EXPECT_EQ(cell<ClassCell>(second.classTab(), {0, 2})->className()->text(), "空");
    // Its tables hold no layout of their own: with the queue empty they give no cell.
    EXPECT_FALSE(second.melodyTab()->dequeueReusableCellWithIdentifier("MelodyCellIdentifier"));
    EXPECT_FALSE(second.classTab()->dequeueReusableCellWithIdentifier("ClassCellIdentifier"));
}

TEST_F(ChooserTables, ACategoryChoiceReloadsTheMelodyTableAlone) {
    MelodySelectViewController* c = launchOwnLists();
    ASSERT_TRUE(c);
    // x = 80 is the middle of the category table, 160 points wide. y = 134 is the table's top at
    // 44, one row of 60 and half of the next.
    driver_.tap({80, 44 + 60 + 30});  // the second category
    // Gives the chooser another frame before the new rows are read.
    driver_.step();
    EXPECT_EQ(c->sectionList(), (Strings{"x"}));
    EXPECT_EQ(c->melodyTab()->numberOfSections(), 1);
    EXPECT_EQ(texts(cell<MelodyCell>(c->melodyTab(), {0, 0}))[0], "星");
    // The category table keeps its selected row: it was not reloaded.
    EXPECT_EQ(c->classTab()->indexPathForSelectedRow(), (ui::IndexPath{0, 1}));
    EXPECT_EQ(c->classList().size(), 3u);

    driver_.tap({80, 44 + 120 + 30});  // the third: its list is missing
    driver_.step();
    // A missing list empties the chooser instead of leaving the row of the category before it.
    EXPECT_TRUE(c->dataList().empty());
    EXPECT_TRUE(c->sectionList().empty());
    // No entries means no sections at all, not one section without rows.
    EXPECT_EQ(c->melodyTab()->numberOfSections(), 0);
    EXPECT_TRUE(c->melodyTab()->visibleCells().empty());
    // The same chooser is still on top, so the failed load did not close it.
    EXPECT_EQ(shownChooser(), c);
}

}  // namespace
}  // namespace selecttest

namespace selecttest {
namespace {

TEST_F(ChooserTables, AnUnloadedViewLetsGoOfOutletsAndListsAndLoadsAnew) {
    MelodySelectViewController c;
    c.view();
    // Moves the chooser off the list it opens with, so that the reload further down can show which
    // list it starts from.
    c.loadData("melody_list_2");
    // Drops the lines that loading wrote, so "unload" must be the only one left.
    log_.clear();
    c.didReceiveMemoryWarning();  // the view is in no window
    EXPECT_EQ(log_.lines(), (std::vector<std::string>{"unload"}));
    EXPECT_FALSE(c.classTab() || c.melodyTab() || c.itemBar() || c.MelodyTitile());
    EXPECT_TRUE(c.dataList().empty() && c.classList().empty() && c.sectionList().empty());
    EXPECT_TRUE(c.rowsNumInsectionList().empty());

    // Asking for the view again loads the layout and the lists anew.
    c.view();
    ASSERT_TRUE(c.melodyTab());
    MelodySelectViewController fresh;
    fresh.loadData("melody_list_1");
    // The reloaded view starts with melody_list_1 again; the list loaded before the unload is
    // forgotten.
    EXPECT_EQ(c.dataList(), fresh.dataList());
    EXPECT_EQ(c.itemBar()->title(), "选择曲谱");
}

// The fixture's screen is in landscape, yet the controller still refuses both landscape
// orientations and upside-down portrait.
TEST_F(ChooserTables, AcceptsPortraitAlone) {
    MelodySelectViewController c;
    EXPECT_TRUE(c.shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientationPortrait));
    for (int o : {ui::InterfaceOrientationPortraitUpsideDown, ui::InterfaceOrientationLandscapeRight,
                  ui::InterfaceOrientationLandscapeLeft})
        EXPECT_FALSE(c.shouldAutorotateToInterfaceOrientation(o)) << o;
}

}  // namespace
}  // namespace selecttest
