/*
 * Draws the top item of a stack of navigation items and turns touches into button actions. The two
 * frame methods give the buttons' places in the bar's bounds, and both drawing and hit testing use
 * them, so what is seen is what can be pressed. A touch's start stores the button under it in
 * pressed_, and its end or cancellation clears it.
 */
#include "platform/ui/NavigationBar.h"

#include "platform/ui/BarIcons.h"
#include "platform/ui/Compositor.h"
#include "platform/ui/TextCache.h"

namespace ui {

namespace {

constexpr Color kBarColor{70, 110, 160, 255};
constexpr Color kLineColor{40, 60, 90, 255};
constexpr Color kButtonColor{50, 85, 130, 255};
constexpr Color kTitleColor = Color::white();
constexpr int kTitleSize = 18;
constexpr float kButtonWidth = 40.0f;
constexpr float kButtonHeight = 30.0f;
constexpr float kButtonMargin = 6.0f;
constexpr float kIconInset = 5.0f;

void DrawButton(SDL_Renderer* renderer, const BarButtonItem* item, const Rect& frame) {
    if (!item) return;
    FillRect(renderer, frame, kButtonColor);
    // A button of 40 by 30 leaves an icon of 30 by 20.
    const Rect icon{{frame.minX() + kIconInset, frame.minY() + kIconInset},
                    {frame.size.width - 2 * kIconInset, frame.size.height - 2 * kIconInset}};
    DrawBarIcon(renderer, item->systemItem(), icon, Color::white());
}

Rect Offset(const Rect& r, Point by) { return {{r.origin.x + by.x, r.origin.y + by.y}, r.size}; }

}  // namespace

NavigationBar::NavigationBar() : NavigationBar(RectMake(0, 0, 320, 44)) {}

NavigationBar::NavigationBar(const Rect& frame) : View(frame) { setBackgroundColor(kBarColor); }

void NavigationBar::pushNavigationItem(std::shared_ptr<NavigationItem> item) {
    if (!item) return;
    items_.push_back(std::move(item));
    setNeedsDisplay();
}

Rect NavigationBar::leftButtonFrame() const {
    // Centred vertically: in a bar 44 high the top is (44 - 30) / 2 = 7.
    return RectMake(kButtonMargin, (bounds().size.height - kButtonHeight) / 2, kButtonWidth, kButtonHeight);
}

Rect NavigationBar::rightButtonFrame() const {
    const Size s = bounds().size;
    // Measured from the right end: in a bar 320 wide the left edge is 320 - 6 - 40 = 274.
    return RectMake(s.width - kButtonMargin - kButtonWidth, (s.height - kButtonHeight) / 2, kButtonWidth, kButtonHeight);
}

void NavigationBar::draw(SDL_Renderer* renderer, const Rect& rect) {
    // The bottom line is drawn even when the bar has no item.
    FillRect(renderer, RectMake(rect.minX(), rect.maxY() - 1.0f, rect.size.width, 1.0f), kLineColor);
    const auto item = topItem();
    if (!item) return;
    // Room for a button and its margins, 6 * 2 + 40 = 52, is kept at both ends even if a button is
    // absent, so the title stays centred. A bar 320 wide leaves it 216.
    const float side = kButtonMargin * 2 + kButtonWidth;
    const Rect title = RectMake(rect.minX() + side, rect.minY(), rect.size.width - 2 * side, rect.size.height);
    DrawText(renderer, item->title(), kTitleSize, kTitleColor, title, 0);
    // The frames are relative to the bar, so they are moved by the origin of the rectangle being
    // drawn.
    DrawButton(renderer, item->leftBarButtonItem().get(), Offset(leftButtonFrame(), rect.origin));
    DrawButton(renderer, item->rightBarButtonItem().get(), Offset(rightButtonFrame(), rect.origin));
}

std::shared_ptr<BarButtonItem> NavigationBar::buttonAt(Point point) const {
    const auto item = topItem();
    if (!item) return nullptr;
    if (RectContainsPoint(leftButtonFrame(), point)) return item->leftBarButtonItem();
    if (RectContainsPoint(rightButtonFrame(), point)) return item->rightBarButtonItem();
    return nullptr;
}

void NavigationBar::touchesBegan(const TouchSet& touches, const Event*) {
    const Touch* touch = touches.anyObject();
    // A touch that starts beside the buttons stores nullptr, and its end then does nothing.
    pressed_ = touch ? buttonAt(touch->locationInView(this)) : nullptr;
}

void NavigationBar::touchesEnded(const TouchSet& touches, const Event*) {
    const Touch* touch = touches.anyObject();
    // Taken out of the member before the action runs: the local pointer keeps the button alive
    // even if the action replaces the item, and pressed_ is already clear.
    const auto pressed = std::move(pressed_);
    pressed_.reset();
    // Compares the button objects, not the places, so a button swapped in during the touch is not
    // fired.
    if (pressed && touch && buttonAt(touch->locationInView(this)) == pressed) pressed->sendAction();
}

void NavigationBar::touchesCancelled(const TouchSet&, const Event*) { pressed_.reset(); }

bool NavigationBar::addChild(const std::shared_ptr<Object>& child) {
    auto item = std::dynamic_pointer_cast<NavigationItem>(child);
    if (!item) return View::addChild(child);
    pushNavigationItem(std::move(item));
    return true;
}

}  // namespace ui
