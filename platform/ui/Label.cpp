/*
 * Draws text through DrawText and parses the label's layout properties. Keys not known here go on
 * to View. A value that does not parse returns false and leaves the label as it was.
 */
#include "platform/ui/Label.h"

#include "platform/ui/TextCache.h"
#include "platform/ui/ValueText.h"

namespace ui {

void Label::draw(SDL_Renderer* renderer, const Rect& rect) {
    // The enum's own values, -1, 0 and 1, are passed on, so renumbering them would change the
    // drawing.
    DrawText(renderer, text_, fontSize_, textColor_, rect, static_cast<int>(alignment_));
}

bool Label::setProperty(std::string_view name, std::string_view value) {
    if (name == "text") {
        setText(std::string(value));
        return true;
    }
    if (name == "fontSize") {
        const auto size = IntFromString(value);
        // Refuses text that is no number and sizes such as 0.
        if (!size || *size < 1) return false;
        setFontSize(*size);
        return true;
    }
    if (name == "textColor") {
        const auto c = ColorFromString(value);
        if (c) setTextColor(*c);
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
