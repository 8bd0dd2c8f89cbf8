#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "tests/support/TestDriver.h"

namespace ui {
namespace {

// Counts how often the compositor draws it.
class CountingView : public View {
public:
    using View::View;
    int draws = 0;
    void draw(SDL_Renderer*, const Rect&) override { ++draws; }
};

class UiDisplay : public ::testing::Test {
protected:
    TestDriver driver;
    std::shared_ptr<Window> window = Window::windowWithFrame(RectMake(0, 0, 320, 480));
    std::shared_ptr<CountingView> content = std::make_shared<CountingView>(RectMake(0, 0, 320, 480));

    void SetUp() override {
        window->addSubview(content);
        window->makeKeyAndVisible();
        driver.step();
        driver.step();  // the first frame at a window size is shown twice
    }
};

TEST_F(UiDisplay, NothingIsComposedWhileNothingShownChanges) {
    const int settled = content->draws;
    for (int i = 0; i < 8; ++i) driver.step(0.25);
    driver.mouseMove({100, 100});  // no button down
    driver.step();
    EXPECT_EQ(content->draws, settled);

    auto label = std::make_shared<Label>(RectMake(10, 10, 100, 20));
    content->addSubview(label);
    driver.step();
    label->setText("x");
    driver.step();
    label->setText("x");
    driver.step();
    EXPECT_EQ(content->draws, settled + 2);
    driver.tap({50, 50});  // a touch may change what views draw
    EXPECT_GT(content->draws, settled + 2);
}

TEST_F(UiDisplay, ContentWhollyUnderAnOpaqueViewNeedsNoDisplay) {
    auto cover = View::viewWithFrame(RectMake(0, 0, 320, 480));
    cover->setBackgroundColor(Color::white());
    content->addSubview(cover);  // as the chooser lies over the engine's view
    driver.step();
    const auto shows = [&] {
        content->setNeedsDisplay();
        const bool needs = window->needsDisplay();
        driver.step();
        return needs;
    };
    EXPECT_FALSE(shows());
    cover->setBackgroundColor({255, 255, 255, 200});
    EXPECT_TRUE(shows());
    cover->setBackgroundColor(Color::white());
    cover->setFrame(RectMake(0, 10, 320, 470));
    EXPECT_TRUE(shows());

    // A cover clipped by its superview covers only what shows of it.
    auto clip = View::viewWithFrame(RectMake(0, 0, 320, 480));
    clip->setClipsToBounds(true);
    window->addSubview(clip);
    cover->removeFromSuperview();
    cover->setFrame(RectMake(0, 0, 320, 480));
    clip->addSubview(cover);
    driver.step();
    EXPECT_FALSE(shows());
    clip->setFrame(RectMake(0, 0, 320, 400));
    EXPECT_TRUE(shows());
    clip->setHidden(true);
    EXPECT_TRUE(window->needsDisplay());
}

}  // namespace
}  // namespace ui
