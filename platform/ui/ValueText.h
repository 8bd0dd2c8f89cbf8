#pragma once
// Values as layouts write them: numbers separated by spaces, booleans.

#include <optional>
#include <string_view>
#include <vector>

namespace ui {

// Between minCount and maxCount numbers; nothing when the text holds anything else.
std::optional<std::vector<float>> FloatsFromString(std::string_view text, std::size_t minCount,
                                                   std::size_t maxCount);

// "YES"/"true"/"1" or "NO"/"false"/"0".
std::optional<bool> BoolFromString(std::string_view text);

}  // namespace ui
