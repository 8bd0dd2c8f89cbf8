#pragma once
// The section index strip along a table's right edge: its titles from top to bottom, centred.

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace ui {

class TableIndexView : public View {
public:
    static constexpr float kWidth = 20.0f;

    void setTitles(std::vector<std::string> titles);
    const std::vector<std::string>& titles() const { return titles_; }

    // The title's index at a height in this view, the nearest when above or below them;
    // nothing without titles.
    std::optional<int> titleIndexAt(float y) const;

    void draw(SDL_Renderer* renderer, const Rect& rect) override;

private:
    float lineHeight() const;
    float firstTop() const;

    std::vector<std::string> titles_;
};

}  // namespace ui
