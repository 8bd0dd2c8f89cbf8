#include "platform/foundation/Format.h"

#include <cstdio>
#include <vector>

namespace foundation {

std::int64_t FormatArg::asInteger() const {
    if (auto i = std::get_if<std::int64_t>(&v_)) return *i;
    if (auto u = std::get_if<std::uint64_t>(&v_)) return static_cast<std::int64_t>(*u);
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
    return Value(std::get<double>(v_)).description();
}

namespace {

template <class T>
std::string printfOne(const std::string& spec, T value) {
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
    return {static_cast<char>(0xC0 | (byte >> 6)), static_cast<char>(0x80 | (byte & 0x3F))};
}

std::string padded(std::string text, const std::string& flags, int width) {
    if (width <= 0 || static_cast<int>(text.size()) >= width) return text;
    std::string pad(static_cast<std::size_t>(width) - text.size(), ' ');
    return flags.find('-') != std::string::npos ? text + pad : pad + text;
}

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    std::size_t next = 0;
    auto take = [&]() -> const FormatArg* { return next < args.size() ? &args[next++] : nullptr; };

    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        std::size_t j = i + 1;
        std::string flags;
        while (j < format.size() && std::string_view("-+ #0").find(format[j]) != std::string_view::npos)
            flags += format[j++];
        std::string width, precision;
        bool hasPrecision = false;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9') width += format[j++];
        if (j < format.size() && format[j] == '.') {
            hasPrecision = true;
            ++j;
            while (j < format.size() && format[j] >= '0' && format[j] <= '9') precision += format[j++];
        }
        while (j < format.size() && std::string_view("hlqLzjt").find(format[j]) != std::string_view::npos) ++j;
        if (j >= format.size()) {
            out += format.substr(i);
            break;
        }
        char conv = format[j];
        std::string spec = "%" + flags + width + (hasPrecision ? "." + precision : "");
        int w = width.empty() ? 0 : std::stoi(width);
        const FormatArg* arg = conv == '%' ? nullptr : take();
        switch (conv) {
        case '%': out += '%'; break;
        case 'd': case 'i':
            if (arg) out += printfOne(spec + "lld", static_cast<long long>(arg->asInteger()));
            break;
        case 'u': case 'x': case 'X': case 'o':
            if (arg) out += printfOne(spec + "ll" + conv, static_cast<unsigned long long>(arg->asInteger()));
            break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
            if (arg) out += printfOne(spec + conv, arg->asReal());
            break;
        case 'c':
            if (arg) out += padded(characterText(arg->asInteger()), flags, w);
            break;
        case '@': case 's':
            if (arg) {
                std::string text = arg->asText();
                if (hasPrecision && !precision.empty()) text = text.substr(0, std::stoul(precision));
                out += padded(text, flags, w);
            }
            break;
        default:
            out += format.substr(i, j - i + 1);
            if (arg) --next;
            break;
        }
        i = j;
    }
    return out;
}

}  // namespace foundation
