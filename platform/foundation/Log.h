#pragma once
// The debug log: one line per call on standard error, from a format string (see Format.h).

#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Format.h"

namespace foundation {

void LogLine(std::string_view line);

template <class... A>
void Log(std::string_view format, const A&... args) {
    LogLine(StringWithFormat(format, args...));
}

// Collects the lines logged while it lives, instead of writing them (used by tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    friend void LogLine(std::string_view line);
    std::vector<std::string> lines_;
    LogCapture* previous_;
};

}  // namespace foundation
