#pragma once
// The play layer class. For now it holds only the note-sound player; the scene, its layers and
// sprites join it later.

#include <cstdint>

class PianoGameScene {
public:
    // Sounds note number `note` at gain `volume` from the nearest sample at or below note - 1,
    // pitched up by the difference, centred. Returns the sound-effect engine's sound id
    // (or its failure result, passed on), or 0 when no sample serves the note (outside 37 to 108).
    static std::uint32_t getPlayNote_byName(int note, float volume);
};
