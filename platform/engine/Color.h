#pragma once
// Colours: three bytes for sprite tints, four bytes, and four floats for generated colours.

#include <cstdint>

namespace engine {

struct Color3B {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Color3B&) const = default;
};

struct Color4B {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color4B&) const = default;
};

struct Color4F {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    bool operator==(const Color4F&) const = default;
};

inline constexpr Color3B kWhite3B{255, 255, 255};

}  // namespace engine
