#pragma once
// A property-list value: string, integer, real, boolean, array or dictionary, or nothing.
// Arrays and dictionaries are shared, never copied: every holder sees the same record.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace foundation {

class Value;
using Array = std::vector<Value>;
using Dictionary = std::map<std::string, Value>;

class Value {
public:
    Value() = default;
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::int64_t i) : v_(i) {}
    Value(int i) : v_(std::int64_t{i}) {}
    Value(double d) : v_(d) {}
    Value(bool b) : v_(b) {}
    Value(std::shared_ptr<const Array> a) : v_(std::move(a)) {}
    Value(std::shared_ptr<const Dictionary> d) : v_(std::move(d)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    const std::string* string() const { return std::get_if<std::string>(&v_); }
    std::optional<std::int64_t> integer() const;
    std::optional<double> real() const;
    std::optional<bool> boolean() const;
    const Array* array() const;
    const Dictionary* dictionary() const;
    std::shared_ptr<const Array> sharedArray() const;
    std::shared_ptr<const Dictionary> sharedDictionary() const;

    // The entry under key, or nothing when absent or when this is no dictionary.
    const Value& operator[](const std::string& key) const;

    // The value's shown text: a string as it is, a number in decimal.
    std::string description() const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, std::string, std::int64_t, double, bool,
                 std::shared_ptr<const Array>, std::shared_ptr<const Dictionary>>
        v_;
};

}  // namespace foundation
