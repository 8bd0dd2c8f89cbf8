#pragma once
// The reading and grouping of the melody lists, apart from the controller that keeps them, so
// that they can be driven from bytes (tests/fuzz).
//
// A number from the first key to the last under which the dictionary holds no entry is skipped,
// and the rest of the list is read as usual (the list is shorter by that entry); a category entry
// that is no dictionary, and a melody entry without a non-empty string "path", are skipped alike.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.h"

namespace melody_lists {

// The low 8 bits of the first UTF-16 code unit of a UTF-8 string, as a signed character: the
// high surrogate for a code point above U+FFFF; the first byte itself when the string does not
// begin with a valid UTF-8 sequence; 0 for an empty string.
std::int8_t FirstLetter(std::string_view text);

// The entries under the keys "1" to "N" of a category list, N its number of keys.
foundation::Array CategoryEntries(const foundation::Dictionary* list);
// The entries under the keys "0" to "N - 1" of a melody list.
foundation::Array MelodyEntries(const foundation::Dictionary* list);

struct Sections {
    std::vector<std::string> titles;
    std::vector<foundation::Array> rows;
};
// The runs of entries whose paths give equal titles, in list order. A title is the "%c" text
// of the path's first letter: a byte 0x80 to 0xFF its Latin-1 character, a byte 0 empty.
Sections GroupIntoSections(const foundation::Array& entries);

}  // namespace melody_lists
