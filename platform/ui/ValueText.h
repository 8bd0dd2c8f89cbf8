#pragma once
// Values as layouts write them: numbers separated by spaces, booleans.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {

// Between minCount and maxCount finite numbers; nothing when the text holds anything else.
std::optional<std::vector<float>> FloatsFromString(std::string_view text, std::size_t minCount,
                                                   std::size_t maxCount);

// One finite number; nothing when the text holds anything else.
std::optional<float> FloatFromString(std::string_view text);
// One number within an int's range, truncated; nothing otherwise.
std::optional<int> IntFromString(std::string_view text);

// "YES"/"true"/"1" or "NO"/"false"/"0".
std::optional<bool> BoolFromString(std::string_view text);

}  // namespace ui
