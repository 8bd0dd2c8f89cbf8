#pragma once
// Programmer's errors, as against bad input: DEBUG_CHECK(condition, what) is the condition;
// when it is false, a debug build logs the file, the line and what went wrong. The caller
// still handles the case, the same way in every build.

#include "platform/foundation/Log.h"

namespace foundation {

inline bool DebugCheck(bool ok, const char* what, const char* file, int line) {
#ifndef NDEBUG
    if (!ok) Log("%s:%d: %s", file, line, what);
#else
    (void)what, (void)file, (void)line;
#endif
    return ok;
}

}  // namespace foundation

#define DEBUG_CHECK(condition, what) ::foundation::DebugCheck(bool(condition), what, __FILE__, __LINE__)
