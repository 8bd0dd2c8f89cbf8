/*
 * Draws the index titles as one vertically centred column and maps a height back to a title, with
 * both directions sharing lineHeight and firstTop so that a touch lands on the title drawn there.
 */
#include "platform/ui/TableIndexView.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/TextCache.h"

namespace ui {

namespace {

constexpr float kLineHeight = 16.0f;
constexpr int kFontSize = 11;
constexpr Color kTitleColor{0, 96, 210, 255};

}  // namespace

void TableIndexView::setTitles(std::vector<std::string> titles) { changeContent(titles_, std::move(titles)); }

float TableIndexView::lineHeight() const {
    if (titles_.empty()) return kLineHeight;
    return std::min(kLineHeight, bounds().size.height / static_cast<float>(titles_.size()));
}

float TableIndexView::firstTop() const {
    return (bounds().size.height - lineHeight() * static_cast<float>(titles_.size())) / 2.0f;
}

// Ten titles in a height of 400 take 16 each and start at 120, so y = 150 gives floor(30 / 16) =
// 1; the clamp sends heights outside the column to the first or last title.
std::optional<int> TableIndexView::titleIndexAt(float y) const {
    if (titles_.empty()) return std::nullopt;
    const int i = static_cast<int>(std::floor((y - firstTop()) / lineHeight()));
    return std::clamp(i, 0, static_cast<int>(titles_.size()) - 1);
}

void TableIndexView::draw(SDL_Renderer* renderer, const Rect& rect) {
    const float h = lineHeight();
    float y = rect.minY() + firstTop();
    for (const auto& title : titles_) {
        DrawText(renderer, title, kFontSize, kTitleColor, RectMake(rect.minX(), y, rect.size.width, h), 0);
        y += h;
    }
}

}  // namespace ui
