/*
 * Keeps a line of text with its look and draws it in the rectangle given. The setters hand the
 * field and its new value to changeContent, and setProperty parses layout text and goes through
 * the same setters. A value that cannot be parsed leaves the label as it was and answers false.
 */
#include "platform/ui/Label.h"

#include "platform/ui/TextCache.h"
#include "platform/ui/ValueText.h"

namespace ui {

void Label::setText(std::string text) { changeContent(text_, std::move(text)); }
void Label::setFontSize(int size) { changeContent(fontSize_, size); }
void Label::setTextColor(Color color) { changeContent(textColor_, color); }
void Label::setHighlightedTextColor(Color color) { changeContent(highlightedTextColor_, color); }
void Label::setHighlighted(bool highlighted) { changeContent(highlighted_, highlighted); }
void Label::setTextAlignment(TextAlignment alignment) { changeContent(alignment_, alignment); }

void Label::draw(SDL_Renderer* renderer, const Rect& rect) {
    const Color color = highlighted_ ? highlightedTextColor_ : textColor_;
    // DrawText takes the alignment as a number, so the enum's values -1, 0 and 1 matter and must
    // not be renumbered.
    DrawText(renderer, text_, fontSize_, color, rect, static_cast<int>(alignment_));
}

bool Label::setProperty(std::string_view name, std::string_view value) {
    if (name == "text") {
        setText(std::string(value));
        return true;
    }
    if (name == "fontSize") {
        const auto size = IntFromString(value);
        // Refuses text that is no number and sizes such as 0 or -3; setFontSize itself has no such
        // check.
        if (!size || *size < 1) return false;
        setFontSize(*size);
        return true;
    }
    if (name == "textColor" || name == "highlightedTextColor") {
        const auto c = ColorFromString(value);
        if (c) name == "textColor" ? setTextColor(*c) : setHighlightedTextColor(*c);
        return c.has_value();
    }
    if (name == "textAlignment") {
        if (value == "left") setTextAlignment(TextAlignment::Left);
        else if (value == "center") setTextAlignment(TextAlignment::Center);
        else if (value == "right") setTextAlignment(TextAlignment::Right);
        else return false;
        return true;
    }
    return View::setProperty(name, value);
}

}  // namespace ui
