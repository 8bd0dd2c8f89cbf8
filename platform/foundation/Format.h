#pragma once
// printf-like formatting with the object conversion %@ (an object's text: a string as it is,
// a number in decimal). Each conversion takes the next argument; a missing one prints nothing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/foundation/Value.h"

namespace foundation {

class FormatArg {
public:
    FormatArg(int i) : v_(std::int64_t{i}) {}
    FormatArg(long i) : v_(std::int64_t{i}) {}
    FormatArg(long long i) : v_(static_cast<std::int64_t>(i)) {}
    FormatArg(unsigned u) : v_(std::uint64_t{u}) {}
    FormatArg(unsigned long u) : v_(std::uint64_t{u}) {}
    FormatArg(unsigned long long u) : v_(static_cast<std::uint64_t>(u)) {}
    FormatArg(char c) : v_(std::int64_t{c}) {}
    FormatArg(signed char c) : v_(std::int64_t{c}) {}
    FormatArg(unsigned char c) : v_(std::uint64_t{c}) {}
    FormatArg(bool b) : v_(std::int64_t{b}) {}
    FormatArg(float f) : v_(double{f}) {}
    FormatArg(double d) : v_(d) {}
    FormatArg(const char* s) : v_(std::string(s ? s : "(null)")) {}
    FormatArg(std::string_view s) : v_(std::string(s)) {}
    FormatArg(const std::string& s) : v_(s) {}
    FormatArg(const Value& v) : v_(v.description()) {}

    std::int64_t asInteger() const;
    double asReal() const;
    std::string asText() const;  // for %@ and %s

private:
    std::variant<std::int64_t, std::uint64_t, double, std::string> v_;
};

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... A>
std::string StringWithFormat(std::string_view format, const A&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return FormatArgs(format, std::span<const FormatArg>(list, sizeof...(A)));
}

}  // namespace foundation
