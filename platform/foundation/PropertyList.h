#pragma once
// Property lists, XML or binary, read through libplist.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/foundation/Value.h"

namespace foundation {

// The whole property list in the bytes; nothing when they hold none.
Value PropertyListFromData(std::span<const std::uint8_t> bytes);

// The file's top-level dictionary; nothing when the file is missing, malformed or holds
// something else at its top level.
std::shared_ptr<const Dictionary> DictionaryWithContentsOfFile(const std::string& path);

}  // namespace foundation
