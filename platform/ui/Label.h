#pragma once
// A line of text: UTF-8, a font size, a colour and an alignment; cut off at its bounds.

#include <string>

#include "platform/ui/View.h"

namespace ui {

enum class TextAlignment { Left = -1, Center = 0, Right = 1 };

class Label : public View {
public:
    using View::View;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    Color textColor() const { return textColor_; }
    void setTextColor(Color color);
    // The colour while highlighted (in a selected cell).
    Color highlightedTextColor() const { return highlightedTextColor_; }
    void setHighlightedTextColor(Color color);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment);

    void draw(SDL_Renderer* renderer, const Rect& rect) override;
    // Layout keys: text, fontSize, textColor and highlightedTextColor "r g b [a]",
    // textAlignment left/center/right.
    bool setProperty(std::string_view name, std::string_view value) override;

private:
    std::string text_;
    int fontSize_ = 17;
    Color textColor_ = Color::black();
    Color highlightedTextColor_ = Color::white();
    bool highlighted_ = false;
    TextAlignment alignment_ = TextAlignment::Left;
};

}  // namespace ui
