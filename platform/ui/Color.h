#pragma once
// Colours of views and text: four bytes, red, green, blue and alpha.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color&) const = default;

    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color black() { return {0, 0, 0, 255}; }
    static constexpr Color white() { return {255, 255, 255, 255}; }

    bool isClear() const { return a == 0; }
};

// "r g b" or "r g b a", each 0 to 255, as layouts write colours; nothing when malformed.
std::optional<Color> ColorFromString(std::string_view text);

}  // namespace ui
