#include "platform/foundation/PropertyList.h"

#include <plist/plist.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/foundation/FileData.h"

namespace foundation {

namespace {

Value convert(plist_t node, int depth);

// A dictionary key's text, read in place. libplist 2.2's own key readers copy it out and abort on
// a key holding a 0 byte, which a binary list stores as UTF-16; its public string reader takes
// string nodes only. So this reads the node's value record as libplist 2.2 lays it out: the
// node's fourth word points at {text, length, type}. Nothing when the record is not a key's.
std::optional<std::string> keyText(plist_t key) {
    struct Record {
        const char* text;
        std::uint64_t length;
        plist_type type;
    };
    if (!key || plist_get_node_type(key) != PLIST_KEY) return std::nullopt;
    const auto* record = static_cast<const Record*>(static_cast<void* const*>(key)[3]);
    if (!record || record->type != PLIST_KEY || !record->text) return std::nullopt;
    return std::string(record->text, static_cast<std::size_t>(record->length));
}

Value convertArray(plist_t node, int depth) {
    auto array = std::make_shared<Array>();
    uint32_t n = plist_array_get_size(node);
    array->reserve(n);
    for (uint32_t i = 0; i < n; ++i) array->push_back(convert(plist_array_get_item(node, i), depth + 1));
    return Value(std::shared_ptr<const Array>(std::move(array)));
}

Value convertDictionary(plist_t node, int depth) {
    auto dict = std::make_shared<Dictionary>();
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(node, &it);
    if (!it) return Value(std::shared_ptr<const Dictionary>(std::move(dict)));
    for (;;) {
        plist_t item = nullptr;
        plist_dict_next_item(node, it, nullptr, &item);
        if (!item) break;
        if (auto key = keyText(plist_dict_item_get_key(item))) (*dict)[*key] = convert(item, depth + 1);
    }
    free(it);
    return Value(std::shared_ptr<const Dictionary>(std::move(dict)));
}

// Deeper nesting than this is cut off, so hostile input cannot exhaust the stack.
constexpr int kMaxDepth = 256;

Value convert(plist_t node, int depth) {
    // The root has depth 0. A node at depth 257 becomes a null Value but keeps its place in its
    // array or dictionary.
    if (!node || depth > kMaxDepth) return {};
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        // Read in place: copying out aborts inside libplist on a string holding a 0 byte.
        uint64_t length = 0;
        const char* s = plist_get_string_ptr(node, &length);
        return Value(s ? std::string(s, static_cast<std::size_t>(length)) : std::string());
    }
    case PLIST_UINT: {
        uint64_t u = 0;
        plist_get_uint_val(node, &u);
        // The 64 bits are kept and read as signed: 0xFFFFFFFFFFFFFFFF becomes -1.
        return Value(static_cast<std::int64_t>(u));
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return Value(d);
    }
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return Value(b != 0);
    }
    case PLIST_ARRAY: return convertArray(node, depth);
    case PLIST_DICT: return convertDictionary(node, depth);
    // Dates and raw data, among others, have no Value type and become null.
    default: return {};
    }
}

}  // namespace

Value PropertyListFromData(std::span<const std::uint8_t> bytes) {
    // libplist takes a 32-bit length; larger input is refused, as the cast below would cut its
    // size short.
    if (bytes.empty() || bytes.size() > std::numeric_limits<uint32_t>::max()) return {};
    plist_t root = nullptr;
    plist_from_memory(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()), &root);
    if (!root) return {};
    Value v = convert(root, 0);
    plist_free(root);
    return v;
}

std::shared_ptr<const Dictionary> DictionaryWithContentsOfFile(const std::string& path) {
    auto bytes = DataWithContentsOfFile(path);
    if (!bytes) return nullptr;
    return PropertyListFromData(*bytes).sharedDictionary();
}

}  // namespace foundation
