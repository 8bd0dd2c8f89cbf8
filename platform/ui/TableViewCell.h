#pragma once
// A table's row: a view with its reuse identifier and a selected state, shown by a highlight
// of its own under its subviews, over which its labels take their highlighted colour, and a
// separator line along its bottom.

#include <string>

#include "platform/ui/View.h"

namespace ui {

class TableViewCell : public View {
public:
    TableViewCell();
    explicit TableViewCell(std::string reuseIdentifier);

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated);

    void draw(SDL_Renderer* renderer, const Rect& rect) override;
    // Layout key: reuseIdentifier.
    bool setProperty(std::string_view name, std::string_view value) override;

private:
    std::string reuseIdentifier_;
    bool selected_ = false;
};

}  // namespace ui
