/*
 * Sends each line to the innermost live capture, or to standard error when none lives.
 */
#include "platform/foundation/Log.h"

#include <cstdio>

namespace foundation {

namespace {
LogCapture* activeCapture = nullptr;
}

LogCapture::LogCapture() : previous_(activeCapture) { activeCapture = this; }

// Nested captures must end in reverse order of creation.
LogCapture::~LogCapture() { activeCapture = previous_; }

void LogLine(std::string_view line) {
    if (activeCapture) {
        activeCapture->lines_.emplace_back(line);
        return;
    }
    std::string text(line);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace foundation
