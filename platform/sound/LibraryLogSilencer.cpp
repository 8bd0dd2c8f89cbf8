/*
 * Points descriptor 2 at /dev/null and later restores it from a saved duplicate; a failed step in
 * the constructor leaves standard error as it was.
 */
#include "platform/sound/LibraryLogSilencer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace sound {

LibraryLogSilencer::LibraryLogSilencer() {
    if (std::getenv("PIANO_SOUND_LOG")) return;
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    std::fflush(stderr);
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0 && dup2(null, STDERR_FILENO) < 0) {
        close(saved_);
        saved_ = -1;
    }
    close(null);
}

LibraryLogSilencer::~LibraryLogSilencer() {
    if (saved_ < 0) return;
    // Flushed before the switch back, so text buffered while silenced still goes to /dev/null.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

}  // namespace sound
