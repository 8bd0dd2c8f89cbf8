/*
 * Reads a file in binary into a byte vector; an empty file gives an empty vector, not nothing.
 */
#include "platform/foundation/FileData.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <filesystem>

namespace foundation {

std::optional<std::vector<std::uint8_t>> DataWithContentsOfFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses stop this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace foundation
