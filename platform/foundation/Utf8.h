#pragma once
// Strict UTF-8 decoding: no overlong forms, no surrogates, nothing above U+10FFFF.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace foundation::utf8 {

struct CodePoint {
    std::uint32_t value;
    std::size_t length;  // in bytes
};

// The code point that the text begins with; nothing when it does not begin with a valid sequence.
std::optional<CodePoint> DecodeFirst(std::string_view text);

bool IsValid(std::string_view text);

}  // namespace foundation::utf8
