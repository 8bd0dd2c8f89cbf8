/*
 * Parses numbers in one place, FloatsFromString; the single-value functions narrow its result and
 * so share its separators and its refusal of stray text.
 */
#include "platform/ui/ValueText.h"

#include <charconv>
#include <cmath>

namespace ui {

std::optional<std::vector<float>> FloatsFromString(std::string_view text, std::size_t minCount,
                                                   std::size_t maxCount) {
    std::vector<float> values;
    const char* p = text.data();
    const char* end = p + text.size();
    while (true) {
        while (p < end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n')) ++p;
        if (p == end) break;
        float v = 0.0f;
        const auto [next, ec] = std::from_chars(p, end, v);
        // Tested before the number is stored, so surplus numbers fail the whole text instead of
        // being cut off: "1 2" with maxCount 1 gives nothing.
        if (ec != std::errc{} || !std::isfinite(v) || values.size() == maxCount) return std::nullopt;
        values.push_back(v);
        p = next;
    }
    if (values.size() < minCount) return std::nullopt;
    return values;
}

std::optional<float> FloatFromString(std::string_view text) {
    const auto v = FloatsFromString(text, 1, 1);
    if (!v) return std::nullopt;
    return v->front();
}

std::optional<int> IntFromString(std::string_view text) {
    const auto v = FloatFromString(text);
    // The bound is 2 to the 31st; casting a float beyond int's range is undefined. Truncation goes
    // towards zero: 2.9 gives 2, -2.9 gives -2.
    if (!v || !(std::fabs(*v) < 2147483648.0f)) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<bool> BoolFromString(std::string_view text) {
    if (text == "YES" || text == "true" || text == "1") return true;
    if (text == "NO" || text == "false" || text == "0") return false;
    return std::nullopt;
}

}  // namespace ui
