/*
 * Builds text from a printf-like format and a list of typed arguments. FormatArgs copies plain
 * characters and hands each percent sign to parseConversion, then convert reads the next argument
 * as an integer, a real or text, according to the conversion letter. Numbers go through snprintf
 * with a rebuilt specification, whereas characters and text are padded here. Because the argument
 * carries its own type, a mismatched letter leads to a conversion or a zero value.
 */
#include "platform/foundation/Format.h"

#include <cstdio>
#include <vector>

namespace foundation {

std::int64_t FormatArg::asInteger() const {
    if (auto i = std::get_if<std::int64_t>(&v_)) return *i;
    if (auto u = std::get_if<std::uint64_t>(&v_)) return static_cast<std::int64_t>(*u);
    // The fraction is cut off towards zero; text falls through to 0.
    if (auto d = std::get_if<double>(&v_)) return static_cast<std::int64_t>(*d);
    return 0;
}

double FormatArg::asReal() const {
    if (auto d = std::get_if<double>(&v_)) return *d;
    if (auto i = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*i);
    if (auto u = std::get_if<std::uint64_t>(&v_)) return static_cast<double>(*u);
    return 0.0;
}

std::string FormatArg::asText() const {
    if (auto s = std::get_if<std::string>(&v_)) return *s;
    if (auto i = std::get_if<std::int64_t>(&v_)) return std::to_string(*i);
    if (auto u = std::get_if<std::uint64_t>(&v_)) return std::to_string(*u);
    // With the other kinds handled above, a double is what remains.
    return Value(std::get<double>(v_)).description();
}

namespace {

// One conversion: %[flags][width][.precision][length]conversion.
struct Conversion {
    std::string flags, width, precision;
    bool hasPrecision = false;
    char kind = 0;          // 0: the format ends inside the conversion
    std::size_t end = 0;    // index of the conversion character

    // Leaves out the length letters, since convert adds the one that fits the type it passes:
    // "%05ld" becomes "%05lld".
    std::string printfSpec() const { return "%" + flags + width + (hasPrecision ? "." + precision : ""); }
};

bool isOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// Reads from the percent sign at start. "%-5.2f" gives flags "-", width "5", precision "2", kind
// 'f' and end at start + 5. Flags are taken before the width, so a leading zero counts as a flag.
Conversion parseConversion(std::string_view format, std::size_t start) {
    Conversion c;
    std::size_t j = start + 1;
    auto digits = [&](std::string& into) {
        while (j < format.size() && format[j] >= '0' && format[j] <= '9') into += format[j++];
    };
    while (j < format.size() && isOneOf(format[j], "-+ #0")) c.flags += format[j++];
    digits(c.width);
    if (j < format.size() && format[j] == '.') {
        c.hasPrecision = true;
        ++j;
        digits(c.precision);
    }
    while (j < format.size() && isOneOf(format[j], "hlqLzjt")) ++j;
    if (j < format.size()) c.kind = format[j];
    c.end = j;
    return c;
}

template <class T>
std::string printfOne(const std::string& spec, T value) {
    // The first call only measures; the buffer then gets one more byte for the terminating zero.
    int n = std::snprintf(nullptr, 0, spec.c_str(), value);
    if (n <= 0) return {};
    std::vector<char> buf(static_cast<std::size_t>(n) + 1);
    std::snprintf(buf.data(), buf.size(), spec.c_str(), value);
    return std::string(buf.data(), static_cast<std::size_t>(n));
}

// %c writes the character whose code is the value's low byte; bytes above 0x7F stand for
// the Latin-1 characters of those codes, so the text stays valid UTF-8.
std::string characterText(std::int64_t value) {
    auto byte = static_cast<unsigned char>(value);
    if (byte < 0x80) return std::string(1, static_cast<char>(byte));
    // Two-byte UTF-8: 0xE9 becomes 0xC3 0xA9.
    return {static_cast<char>(0xC0 | (byte >> 6)), static_cast<char>(0x80 | (byte & 0x3F))};
}

std::string padded(std::string text, const Conversion& c) {
    // Width counts bytes, not characters, and text already that long is never cut.
    std::size_t width = c.width.empty() ? 0 : std::stoul(c.width);
    if (text.size() >= width) return text;
    std::string pad(width - text.size(), ' ');
    return isOneOf('-', c.flags) ? text + pad : pad + text;
}

std::string convert(const Conversion& c, const FormatArg& arg) {
    switch (c.kind) {
    case 'd': case 'i':
        return printfOne(c.printfSpec() + "lld", static_cast<long long>(arg.asInteger()));
    case 'u': case 'x': case 'X': case 'o':
        // A negative integer wraps to 64 bits unsigned, so -1 under %u prints
        // 18446744073709551615.
        return printfOne(c.printfSpec() + "ll" + c.kind, static_cast<unsigned long long>(arg.asInteger()));
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
        return printfOne(c.printfSpec() + c.kind, arg.asReal());
    case 'c':
        return padded(characterText(arg.asInteger()), c);
    default: {  // '@' and 's'
        std::string text = arg.asText();
        // Precision limits the text in bytes; a point without digits leaves it whole.
        if (c.hasPrecision && !c.precision.empty()) text = text.substr(0, std::stoul(c.precision));
        return padded(text, c);
    }
    }
}

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        Conversion c = parseConversion(format, i);
        if (c.kind == 0) {
            // An unfinished conversion at the end is copied as written, so "50%" stays "50%".
            out += format.substr(i);
            break;
        }
        if (c.kind == '%') {
            out += '%';
        } else if (!isOneOf(c.kind, "diuxXofFeEgGaAc@s")) {
            // An unknown letter is copied with its whole conversion and uses up no argument.
            out += format.substr(i, c.end - i + 1);
        } else if (next < args.size()) {
            // Once the arguments run out, further conversions write nothing.
            out += convert(c, args[next++]);
        }
        // The loop's own increment then steps past the conversion letter.
        i = c.end;
    }
    return out;
}

}  // namespace foundation
