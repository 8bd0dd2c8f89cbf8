// The chooser's layouts: how it looks with the shipped ones, and what it does without them.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <functional>

#include "select/MelodySelectScene.h"
#include "tests/select/ChooserFixture.h"

namespace selecttest {
namespace {

class ChooserLayout : public ChooserFixture {
protected:
    // Lines naming the layout.
    std::size_t linesNaming(const std::string& layout) const {
        std::size_t n = 0;
        for (const auto& line : log_.lines()) n += line.find(layout + " ") != std::string::npos || line.ends_with(layout);
        return n;
    }
    // Whether some pixel of the rectangle satisfies the test.
    static bool anyPixel(const ui::Frame& frame, ui::Rect r, const std::function<bool(ui::Color)>& test) {
        for (int y = int(r.minY()); y < int(r.maxY()); ++y)
            for (int x = int(r.minX()); x < int(r.maxX()); ++x)
                if (test(frame.at(x, y))) return true;
        return false;
    }
    static bool dark(ui::Color c) { return c.r + c.g + c.b < 200; }
    static bool ink(ui::Color c) { return c.r + c.g + c.b < 400; }
    static bool light(ui::Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }
};

TEST_F(ChooserLayout, TheShippedLayoutsShowTitleAndFirstRowsInPlace) {
    MelodySelectViewController* c = launch();
    ASSERT_TRUE(c);
    for (const auto& line : log_.lines()) EXPECT_TRUE(line.find_first_not_of("0123456789") == std::string::npos) << line;
    EXPECT_EQ(c->classTab()->frame(), ui::RectMake(0, 44, 160, 276));
    EXPECT_EQ(c->melodyTab()->frame(), ui::RectMake(160, 44, 320, 276));
    EXPECT_EQ(c->melodyTab()->sectionHeaderHeight(), 22.0f);
    EXPECT_FALSE(c->MelodyTitile());

    const ui::Frame frame = driver_.readFrame();
    ASSERT_EQ(frame.width(), 480);
    ASSERT_EQ(frame.height(), 320);
    if (const char* dir = std::getenv("SELECT_TEST_PNG_DIR")) frame.savePNG(std::string(dir) + "/chooser.png");
    const ui::Color barMiddle = frame.at(120, 22);
    EXPECT_FALSE(light(barMiddle));
    // The title in the middle of the bar, the buttons at its ends, nothing between.
    EXPECT_TRUE(anyPixel(frame, ui::RectMake(200, 8, 80, 28), light));
    EXPECT_FALSE(anyPixel(frame, ui::RectMake(100, 8, 60, 28), light));
    EXPECT_TRUE(anyPixel(frame, ui::RectMake(6, 7, 40, 30), light));
    EXPECT_TRUE(anyPixel(frame, ui::RectMake(434, 7, 40, 30), light));
    // The first category's name and count; the first melody's header, name and numbers.
    EXPECT_TRUE(anyPixel(frame, ui::RectMake(12, 50, 140, 28), dark));
    EXPECT_TRUE(anyPixel(frame, ui::RectMake(12, 80, 140, 18), ink));
    EXPECT_TRUE(anyPixel(frame, ui::RectMake(164, 44, 40, 22), dark));
    EXPECT_TRUE(anyPixel(frame, ui::RectMake(172, 72, 240, 28), dark));
    EXPECT_TRUE(anyPixel(frame, ui::RectMake(172, 102, 240, 18), ink));
    // The tables told apart: the category rows are tinted, the melody rows white.
    EXPECT_NE(frame.at(150, 60), frame.at(400, 120));
}

TEST_F(ChooserLayout, WithoutTheChoosersLayoutAnEmptyChooserShows) {
    std::filesystem::remove(ownBundle().root() / "MelodySelectViewController.xml");
    MelodySelectViewController* c = launch();
    ASSERT_TRUE(c);
    EXPECT_EQ(linesNaming("MelodySelectViewController"), 1u);
    EXPECT_FALSE(c->classTab());
    EXPECT_FALSE(c->melodyTab());
    EXPECT_FALSE(c->itemBar());
    EXPECT_EQ(c->classList().size(), 4u);
    driver_.step();
}

TEST_F(ChooserLayout, ACellLayoutMissingOrOfAnotherKindLeavesItsRowsEmpty) {
    const struct {
        const char* layout;
        const char* contents;  // nothing: missing
    } cases[] = {
        // Run alone, the first registers the layouts with its tables (once per process).
        {"ClassCell", "<layout><object class=\"Label\"/></layout>"},
        {"MelodyCell", "<layout><object class=\"ClassCell\" reuseIdentifier=\"MelodyCellIdentifier\"/></layout>"},
        {"MelodyCell", nullptr},
        {"ClassCell", nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.layout) + " as " + (k.contents ? k.contents : "nothing"));
        {
            testing_support::TemporaryBundle bundle("cells");
            CopyChooserFiles(bundle);
            const std::string file = std::string(k.layout) + ".xml";
            std::filesystem::remove(bundle.root() / file);
            if (k.contents) bundle.write(file, k.contents);
            log_.clear();
            MelodySelectViewController* c = launch();
            ASSERT_TRUE(c);
            for (int i = 0; i < 3; ++i) driver_.step();
            EXPECT_EQ(linesNaming(k.layout), 1u);
            const bool melody = std::string(k.layout) == "MelodyCell";
            const auto& broken = melody ? c->melodyTab() : c->classTab();
            const auto& sound = melody ? c->classTab() : c->melodyTab();
            EXPECT_GT(broken->numberOfRowsInSection(0), 0);
            EXPECT_TRUE(broken->visibleCells().empty());
            EXPECT_FALSE(sound->visibleCells().empty());

            // A later chooser, which loads the layout itself, reports it once too.
            log_.clear();
            MelodySelectViewController later;
            later.view()->layoutIfNeeded();
            EXPECT_EQ(linesNaming(k.layout), 1u);
            EXPECT_TRUE((melody ? later.melodyTab() : later.classTab())->visibleCells().empty());
        }
        director()->end();
        director()->setOpenGLView(engineView_);
    }
}

}  // namespace
}  // namespace selecttest
