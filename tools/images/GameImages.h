#pragma once
// The game's images, drawn from code so that they can be changed and made again.

#include "Canvas.h"

namespace images {

Canvas DrawWhiteKey();  // "white_key.png", 60 x 160
Canvas DrawBlackKey();  // "black_up.png", 36 x 100
Canvas DrawPlayBar();   // "play_bar.png", 480 x 20
Canvas DrawPauseIcon(); // "sz.png", 30 x 30
Canvas DrawNote();      // "note.png", 40 x 24
Canvas DrawNoise();     // "noise.png", 512 x 256

struct GameImage {
  const char* fileName;
  Canvas (*draw)();
};

inline constexpr GameImage kGameImages[] = {
    {"white_key.png", DrawWhiteKey}, {"black_up.png", DrawBlackKey}, {"play_bar.png", DrawPlayBar},
    {"sz.png", DrawPauseIcon},       {"note.png", DrawNote},         {"noise.png", DrawNoise},
};

}  // namespace images
