#pragma once
// Whole-file reading.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace foundation {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> DataWithContentsOfFile(const std::string& path);

}  // namespace foundation
