/*
 * Reads a property-list value through typed accessors that give nothing when another type is held.
 * The text form and the comparison are built on these accessors and recurse through arrays and
 * dictionaries.
 */
#include "platform/foundation/Value.h"

#include <charconv>

namespace foundation {

std::optional<std::int64_t> Value::integer() const {
    if (auto i = std::get_if<std::int64_t>(&v_)) return *i;
    return std::nullopt;
}

// Integers are accepted and widened, while integer() does not take reals. Beyond 2^53 the double
// may be rounded.
std::optional<double> Value::real() const {
    if (auto d = std::get_if<double>(&v_)) return *d;
    if (auto i = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*i);
    return std::nullopt;
}

std::optional<bool> Value::boolean() const {
    if (auto b = std::get_if<bool>(&v_)) return *b;
    return std::nullopt;
}

const Array* Value::array() const {
    auto a = std::get_if<std::shared_ptr<const Array>>(&v_);
    return a ? a->get() : nullptr;
}

const Dictionary* Value::dictionary() const {
    auto d = std::get_if<std::shared_ptr<const Dictionary>>(&v_);
    return d ? d->get() : nullptr;
}

std::shared_ptr<const Array> Value::sharedArray() const {
    auto a = std::get_if<std::shared_ptr<const Array>>(&v_);
    return a ? *a : nullptr;
}

// The caller becomes a co-owner, so the record outlives this Value; the plain pointer from
// dictionary() gives no such hold.
std::shared_ptr<const Dictionary> Value::sharedDictionary() const {
    auto d = std::get_if<std::shared_ptr<const Dictionary>>(&v_);
    return d ? *d : nullptr;
}

const Value& Value::operator[](const std::string& key) const {
    // A lasting null Value lets a miss return a reference, so lookups chain: v["a"]["b"] is null
    // when "a" is absent.
    static const Value none;
    const Dictionary* d = dictionary();
    if (!d) return none;
    auto it = d->find(key);
    return it == d->end() ? none : it->second;
}

namespace {

std::string realText(double d) {
    char buf[64];
    // Without a precision this gives the shortest text that reads back as the same double, such as
    // 0.1, and that fits well within 64 characters.
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, r.ptr);
}

std::string indent(int depth) { return std::string(static_cast<std::size_t>(depth) * 4, ' '); }

std::string describe(const Value& v, int depth) {
    if (auto s = v.string()) return *s;
    if (auto b = v.boolean()) return *b ? "1" : "0";
    // Must come before the real() test, which accepts integers too and would send them through a
    // double.
    if (auto i = v.integer()) return std::to_string(*i);
    if (auto d = v.real()) return realText(*d);
    if (auto a = v.array()) {
        std::string out = "(\n";
        for (std::size_t k = 0; k < a->size(); ++k) {
            out += indent(depth + 1) + describe((*a)[k], depth + 1);
            out += k + 1 < a->size() ? ",\n" : "\n";
        }
        return out + indent(depth) + ")";
    }
    if (auto d = v.dictionary()) {
        std::string out = "{\n";
        for (const auto& [key, item] : *d)
            out += indent(depth + 1) + key + " = " + describe(item, depth + 1) + ";\n";
        return out + indent(depth) + "}";
    }
    return "(null)";
}

}  // namespace

std::string Value::description() const { return describe(*this, 0); }

bool Value::operator==(const Value& other) const {
    // Values of different types are unequal: integer 1 equals neither real 1.0 nor true.
    if (v_.index() != other.v_.index()) return false;
    // Compares the contents; comparing the variants would compare the shared pointers, and equal
    // but separate arrays would differ.
    if (auto a = array()) return *a == *other.array();
    if (auto d = dictionary()) return *d == *other.dictionary();
    return v_ == other.v_;
}

}  // namespace foundation
