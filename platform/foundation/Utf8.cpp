/*
 * Decodes UTF-8 one code point at a time: the lead byte fixes the length, continuation bytes add
 * six bits each, and the finished value is checked against the allowed ranges. Validation repeats
 * this until the text is used up, so empty text is valid.
 */
#include "platform/foundation/Utf8.h"

namespace foundation::utf8 {

std::optional<CodePoint> DecodeFirst(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<std::uint8_t>(text[0]);
    std::size_t length;
    std::uint32_t value;
    if (lead < 0x80) return CodePoint{lead, 1};
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return std::nullopt;  // a continuation byte, C0, C1 or F5 to FF
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (text.size() < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<std::uint8_t>(text[k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    if ((length == 3 && value < 0x800) || (length == 4 && value < 0x10000)) return std::nullopt;  // overlong
    if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return std::nullopt;
    return CodePoint{value, length};
}

bool IsValid(std::string_view text) {
    while (!text.empty()) {
        auto cp = DecodeFirst(text);
        if (!cp) return false;
        text.remove_prefix(cp->length);
    }
    return true;
}

}  // namespace foundation::utf8
