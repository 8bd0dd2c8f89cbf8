/*
 * Builds small view trees in a 320 by 480 window, lets TestDriver compose them and read the frame
 * back, and checks the colours at chosen points or over a rectangle. The window is white and
 * visible before each test begins, so a pixel that no view covers reads as white. Text is looked
 * for by its ink, since the exact shapes depend on the font. What pixels can't show is counted
 * instead: text renderings in the shared TextCache, log lines, and button actions set off by
 * simulated taps.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <SDL_image.h>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TableViewCell.h"
#include "tests/support/TestDriver.h"
#include "platform/ui/TextCache.h"
#include "platform/ui/Window.h"

namespace ui {
namespace {

// Allows a difference of 2 in each channel and leaves alpha out: a red of 253 passes for 255, 252
// doesn't.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

constexpr Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// Content drawn from a texture, as the engine's view draws its render target.
class TextureView : public View {
public:
    using View::View;
    void draw(SDL_Renderer* renderer, const Rect& rect) override {
        // Made at the first draw, because a texture needs the renderer and the constructor has
        // none. Later draws reuse it.
        if (!texture_) {
            texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 8, 8);
            SDL_SetRenderTarget(renderer, texture_);
            SDL_SetRenderDrawColor(renderer, 255, 255, 0, 255);
            SDL_RenderClear(renderer);
            // Back to the window before the copy below; otherwise the texture would be copied onto
            // itself.
            SDL_SetRenderTarget(renderer, nullptr);
        }
        const SDL_FRect dst{rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
        SDL_RenderCopyF(renderer, texture_, nullptr, &dst);
    }
    ~TextureView() override {
        if (texture_) SDL_DestroyTexture(texture_);
    }

private:
    SDL_Texture* texture_ = nullptr;
};

std::shared_ptr<View> Box(Rect frame, Color color) {
    auto v = View::viewWithFrame(frame);
    v->setBackgroundColor(color);
    return v;
}

class UiDrawing : public ::testing::Test {
protected:
    TestDriver driver;
    // Declared after driver, so it is destroyed first, and views held only by the window go while
    // the driver still exists.
    std::shared_ptr<Window> window = Window::windowWithFrame(RectMake(0, 0, 320, 480));
    void SetUp() override {
        window->setBackgroundColor(Color::white());
        window->makeKeyAndVisible();
    }
};

TEST_F(UiDrawing, ViewsAreComposedBackToFrontClippedAndWithTextureContent) {
    auto content = std::make_shared<TextureView>(RectMake(0, 0, 200, 200));
    window->addSubview(content);
    auto panel = Box(RectMake(20, 20, 100, 100), kRed);
    panel->setClipsToBounds(true);
    content->addSubview(panel);
    // Covers 70 to 170 of the window in both directions, since the panel starts at 20. Clipping to
    // the panel leaves 70 to 120.
    panel->addSubview(Box(RectMake(50, 50, 100, 100), kGreen));  // half outside the panel
    window->addSubview(Box(RectMake(100, 100, 50, 50), kBlue));
    auto hidden = Box(RectMake(0, 0, 10, 10), kBlue);
    hidden->setHidden(true);
    content->addSubview(hidden);

    const Frame f = driver.readFrame();
    EXPECT_TRUE(Near(f.at(5, 5), Color{255, 255, 0, 255}));  // the texture, under a hidden view
    EXPECT_TRUE(Near(f.at(30, 30), kRed));
    EXPECT_TRUE(Near(f.at(80, 80), kGreen));
    // The point lies in the visible green as well as in the blue box, which was added to the
    // window later and so is drawn over it.
    EXPECT_TRUE(Near(f.at(110, 110), kBlue));                  // in front of the green
    // Inside the green box's own frame, but x = 125 is past the panel's edge at 120, so the
    // texture shows.
    EXPECT_TRUE(Near(f.at(125, 90), Color{255, 255, 0, 255}));  // the green is clipped here
    EXPECT_TRUE(Near(f.at(250, 250), Color::white()));

    const auto path = std::filesystem::temp_directory_path() / ("ui-frame-" + std::to_string(getpid()) + ".png");
    EXPECT_TRUE(f.savePNG(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::filesystem::remove(path);
}

// Counts the pixels whose three channels are all below 100. The right and bottom edges are left
// out, and the rectangle must lie within the frame.
int DarkPixels(const Frame& f, Rect r) {
    int dark = 0;
    for (int y = static_cast<int>(r.minY()); y < static_cast<int>(r.maxY()); ++y) {
        for (int x = static_cast<int>(r.minX()); x < static_cast<int>(r.maxX()); ++x) {
            const Color c = f.at(x, y);
            dark += c.r < 100 && c.g < 100 && c.b < 100;
        }
    }
    return dark;
}

TEST_F(UiDrawing, ChineseTextIsDrawnAndRenderedOnlyOnce) {
    // Without Chinese glyphs the checks below would say nothing about drawing, so the test ends
    // here and prints the path of the font in use.
    ASSERT_TRUE(FontLibrary::shared().hasChineseGlyphs()) << FontLibrary::shared().path();
    auto label = std::make_shared<Label>(RectMake(10, 10, 200, 40));
    label->setText("选择曲谱");
    label->setFontSize(24);
    window->addSubview(label);
    auto empty = std::make_shared<Label>(RectMake(10, 60, 200, 40));
    window->addSubview(empty);

    // The cache is shared by the whole program and may have counted other tests' text, so only the
    // growth from here is compared.
    const std::size_t before = TextCache::shared().renderCount();
    const Frame first = driver.readFrame();
    EXPECT_GT(DarkPixels(first, label->frame()), 100);
    EXPECT_EQ(DarkPixels(first, empty->frame()), 0);
    // Four glyphs side by side: ink in each quarter of the run's width.
    for (int q = 0; q < 4; ++q) EXPECT_GT(DarkPixels(first, RectMake(10 + 24.0f * q, 10, 24, 40)), 10) << q;
    // Another frame and another step with the same text: the count below may grow by 1 in all,
    // which also means that the empty label renders nothing.
    driver.readFrame();
    driver.step();
    EXPECT_EQ(TextCache::shared().renderCount(), before + 1);

    label->setText("曲");
    driver.readFrame();
    EXPECT_EQ(TextCache::shared().renderCount(), before + 2);
}

// The brightest and darkest red over a rectangle: grey ink on white, or on the blue highlight.
std::pair<int, int> RedRange(const Frame& f, Rect r) {
    // Start at the opposite ends, so the first pixel replaces both. An empty rectangle gives {255,
    // 0}.
    int lo = 255, hi = 0;
    for (int y = static_cast<int>(r.minY()); y < static_cast<int>(r.maxY()); ++y) {
        for (int x = static_cast<int>(r.minX()); x < static_cast<int>(r.maxX()); ++x) {
            // The channel is widened to int because std::min needs both arguments to be of one
            // type.
            lo = std::min(lo, int{f.at(x, y).r});
            hi = std::max(hi, int{f.at(x, y).r});
        }
    }
    return {lo, hi};
}

TEST_F(UiDrawing, ASelectedCellsLabelsTurnLight) {
    auto cell = std::make_shared<TableViewCell>("Row");
    cell->setFrame(RectMake(0, 0, 320, 60));
    auto inner = View::viewWithFrame(RectMake(0, 0, 320, 60));
    auto grey = std::make_shared<Label>(RectMake(10, 10, 100, 40));
    grey->setText("难度");
    grey->setFontSize(24);
    grey->setTextColor({128, 128, 128, 255});
    // The label sits one level down, inside a plain view, so selecting the cell has to reach more
    // than its direct subviews.
    inner->addSubview(grey);
    cell->addSubview(inner);
    window->addSubview(cell);

    EXPECT_LT(RedRange(driver.readFrame(), grey->frame()).first, 150);  // grey ink on white
    cell->setSelected(true, false);
    // The highlight is blue and has little red, so a red above 200 can come only from the text.
    EXPECT_GT(RedRange(driver.readFrame(), grey->frame()).second, 200);  // light ink on the blue
    cell->setSelected(false, false);
    // The label's own grey must come back once the cell is no longer selected.
    EXPECT_LT(RedRange(driver.readFrame(), grey->frame()).first, 150);
}

TEST_F(UiDrawing, NavigationBarButtonsShowTheirIconsAndCallTheirActions) {
    auto bar = std::make_shared<NavigationBar>(RectMake(0, 0, 320, 44));
    auto item = std::make_shared<NavigationItem>("Songs");
    int back = 0, search = 0;
    item->setLeftBarButtonItem(BarButtonItem::itemWithSystemItem(BarButtonSystemItemReply, [&] { ++back; }));
    item->setRightBarButtonItem(BarButtonItem::itemWithSystemItem(BarButtonSystemItemSearch, [&] { ++search; }));
    bar->pushNavigationItem(item);
    window->addSubview(bar);

    const Frame f = driver.readFrame();
    for (const Rect& r : {bar->leftButtonFrame(), bar->rightButtonFrame()}) {
        int white = 0;
        for (int y = static_cast<int>(r.minY()); y < static_cast<int>(r.maxY()); ++y) {
            for (int x = static_cast<int>(r.minX()); x < static_cast<int>(r.maxX()); ++x) {
                // Light in both red and blue counts as icon ink. Each button needs more than 20
                // such pixels, so a blank one fails.
                white += f.at(x, y).r > 200 && f.at(x, y).b > 200;
            }
        }
        EXPECT_GT(white, 20);
    }

    driver.tap({20, 22});
    EXPECT_EQ(back, 1);
    driver.tap({300, 22});
    EXPECT_EQ(search, 1);
    // Between the two buttons, so neither action may run; the counts at the end cover this tap
    // too.
    driver.tap({160, 22});
    driver.mouseDown({20, 22});  // a press that leaves the button does nothing
    driver.step();
    driver.mouseMove({160, 22});
    driver.mouseUp({160, 22});
    driver.step();
    EXPECT_EQ(back, 1);
    EXPECT_EQ(search, 1);
}

TEST_F(UiDrawing, BundleImagesAreLoadedOnceAndDrawnStretched) {
    const auto dir = std::filesystem::temp_directory_path() / ("ui-images-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(s, (dir / "blue.png").c_str()), 0);
    SDL_FreeSurface(s);
    std::ofstream(dir / "broken.png") << "not a png";
    // Images are looked up by name in the main bundle, so this has to come before the first
    // imageNamed.
    foundation::Bundle::setMainBundlePath(dir.string());

    const auto image = Image::imageNamed("blue.png");
    ASSERT_TRUE(image);
    // Compares the pointers: the second call must return the same image object, not an equal one
    // loaded again.
    EXPECT_EQ(image, Image::imageNamed("blue.png"));
    EXPECT_EQ(image->size(), (Size{4, 4}));
    // Begun only after the good image has loaded, so that the lines counted below belong to the
    // three failures.
    foundation::LogCapture log;
    EXPECT_EQ(Image::imageNamed("missing.png"), nullptr);
    EXPECT_EQ(Image::imageNamed("broken.png"), nullptr);
    const auto nib = Nib::nibWithContents("Pictures", R"(<layout><object class="ImageView" image="gone.png"/></layout>)");
    // A missing image doesn't cost the view: the nib still yields its one object.
    EXPECT_EQ(nib->instantiateWithOwner(nullptr).size(), 1u);
    ASSERT_EQ(log.lines().size(), 3u);  // one line each
    EXPECT_NE(log.lines()[0].find("no image missing.png"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[2].find("no image gone.png"), std::string::npos) << log.lines()[2];

    auto view = std::make_shared<ImageView>(RectMake(10, 10, 40, 40));
    view->setImage(image);
    window->addSubview(view);
    const Frame f = driver.readFrame();
    EXPECT_TRUE(Near(f.at(12, 12), kBlue));
    // The image is 4 by 4 and the view covers 10 to 50. Drawn at its own size the image would end
    // at 14, so blue at 48 shows that it was stretched.
    EXPECT_TRUE(Near(f.at(48, 48), kBlue));
    EXPECT_TRUE(Near(f.at(52, 52), Color::white()));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ui
