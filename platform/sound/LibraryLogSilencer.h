#pragma once
// Keeps what the sound libraries write to standard error themselves (ALSA's and OpenAL Soft's
// lines while they look for a device that is not there) out of the log: while it lives,
// standard error goes to /dev/null, unless the environment sets PIANO_SOUND_LOG.

namespace sound {

class LibraryLogSilencer {
public:
    LibraryLogSilencer();
    ~LibraryLogSilencer();
    LibraryLogSilencer(const LibraryLogSilencer&) = delete;
    LibraryLogSilencer& operator=(const LibraryLogSilencer&) = delete;

private:
    int saved_ = -1;  // standard error as it was, while it is silenced
};

}  // namespace sound
