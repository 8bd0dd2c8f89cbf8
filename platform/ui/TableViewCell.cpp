/*
 * Paints a table row and keeps its labels in step with the selection. setSelected acts only on a
 * change: it asks for display and walks the view tree for labels, while draw just reads the flag.
 */
#include "platform/ui/TableViewCell.h"

#include "platform/ui/Compositor.h"
#include "platform/ui/Label.h"

namespace ui {

namespace {

constexpr Color kHighlight{0, 122, 255, 255};
constexpr Color kSeparator{224, 224, 224, 255};

// Labels show in their highlighted colour over the selection.
void HighlightLabels(View& view, bool highlighted) {
    for (const auto& child : view.subviews()) {
        if (auto* label = dynamic_cast<Label*>(child.get())) label->setHighlighted(highlighted);
        HighlightLabels(*child, highlighted);
    }
}

}  // namespace

TableViewCell::TableViewCell() { setBackgroundColor(Color::white()); }

TableViewCell::TableViewCell(std::string reuseIdentifier) : TableViewCell() {
    reuseIdentifier_ = std::move(reuseIdentifier);
}

void TableViewCell::setSelected(bool selected, bool) {
    if (selected == selected_) return;
    selected_ = selected;
    setNeedsDisplay();
    HighlightLabels(*this, selected);
}

void TableViewCell::draw(SDL_Renderer* renderer, const Rect& rect) {
    if (selected_) FillRect(renderer, rect, kHighlight);
    // Drawn after the highlight so that it shows on selected rows too. It lies inside rect: a row
    // from y 44 to 88 has its line at 87.
    FillRect(renderer, RectMake(rect.minX(), rect.maxY() - 1.0f, rect.size.width, 1.0f), kSeparator);
}

bool TableViewCell::setProperty(std::string_view name, std::string_view value) {
    // Other keys go to View, whose result is passed on.
    if (name != "reuseIdentifier") return View::setProperty(name, value);
    setReuseIdentifier(std::string(value));
    return true;
}

}  // namespace ui
