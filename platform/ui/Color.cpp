/*
 * Parses three or four numbers, rejects any outside 0 to 255, drops fractions, so 127.9 becomes
 * 127, and makes a missing alpha opaque.
 */
#include "platform/ui/Color.h"

#include "platform/ui/ValueText.h"

namespace ui {

std::optional<Color> ColorFromString(std::string_view text) {
    const auto v = FloatsFromString(text, 3, 4);
    if (!v) return std::nullopt;
    for (float c : *v) {
        if (c < 0.0f || c > 255.0f) return std::nullopt;
    }
    const auto byte = [](float c) { return static_cast<std::uint8_t>(c); };
    return Color{byte((*v)[0]), byte((*v)[1]), byte((*v)[2]), v->size() == 4 ? byte((*v)[3]) : std::uint8_t{255}};
}

}  // namespace ui
