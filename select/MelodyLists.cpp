/*
 * Turns dictionaries keyed by decimal numbers into ordered arrays, then splits a melody array into
 * titled sections. The filters run first, so grouping can work on entries with a usable path.
 */
#include "select/MelodyLists.h"

#include "platform/foundation/Format.h"
#include "platform/foundation/Utf8.h"

namespace melody_lists {

namespace {

// The entries under the keys first .. first + N - 1 that keep() accepts.
template <class Keep>
foundation::Array entries(const foundation::Dictionary* list, int first, Keep keep) {
    foundation::Array out;
    if (!list) return out;
    const std::size_t n = list->size();
    for (std::size_t i = 0; i < n; ++i) {
        // Looking keys up by number gives the list its order, whatever order the dictionary keeps.
        // With 3 keys and first = 1 it asks for "1", "2" and "3".
        auto it = list->find(foundation::StringWithFormat("%i", static_cast<long long>(i) + first));
        if (it == list->end() || !keep(it->second)) continue;  // a gap or an unusable entry: skipped
        out.push_back(it->second);
    }
    return out;
}

bool hasPath(const foundation::Value& entry) {
    const std::string* path = entry["path"].string();
    return path && !path->empty();
}

}  // namespace

std::int8_t FirstLetter(std::string_view text) {
    if (text.empty()) return 0;
    std::uint32_t unit = static_cast<std::uint8_t>(text[0]);
    // U+1F3B5 gives the surrogate 0xD83C, whose low byte 0x3C is returned; U+00E9 gives 0xE9,
    // which is -23 as a signed byte.
    if (auto cp = foundation::utf8::DecodeFirst(text))
        unit = cp->value > 0xFFFF ? 0xD800 + ((cp->value - 0x10000) >> 10) : cp->value;  // high surrogate
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(unit & 0xFF));
}

foundation::Array CategoryEntries(const foundation::Dictionary* list) {
    return entries(list, 1, [](const foundation::Value& entry) { return entry.dictionary() != nullptr; });
}

foundation::Array MelodyEntries(const foundation::Dictionary* list) { return entries(list, 0, hasPath); }

Sections GroupIntoSections(const foundation::Array& entries) {
    Sections out;
    for (const foundation::Value& entry : entries) {
        const std::string* path = entry["path"].string();
        const std::int8_t letter = FirstLetter(path ? std::string_view(*path) : std::string_view());
        // A byte 0 ends the conversion's text: an empty title.
        std::string title = letter ? foundation::StringWithFormat("%c", static_cast<int>(letter)) : std::string();
        // Only the previous title is compared, so letters A, A, B, A make three sections, the last
        // titled A again. The list must be sorted beforehand to get one section per letter. Titles
        // and rows grow together, which keeps their indexes matched.
        if (out.titles.empty() || title != out.titles.back()) {  // a new run
            out.titles.push_back(std::move(title));
            out.rows.emplace_back();
        }
        out.rows.back().push_back(entry);
    }
    return out;
}

}  // namespace melody_lists
