#pragma once
// The shared game state as a launch on a 480 x 320 screen leaves it, in practice mode.

#include "state/GameState.h"

namespace playtest {

// The screen size and the key positions on a grid of width / 16, truncated.
inline void UseScreen(float width, float height) {
    screen_width = width;
    screen_height = height;
    const auto unit = static_cast<int>(width / 16.0f);
    const int multiples[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 15, 16};
    float* keys[] = {&note_C, &note_C1, &note_D, &note_D1, &note_E, &note_F, &note_F1,
                     &note_G, &note_G1, &note_A, &note_A1, &note_B, &note_CH, &note_CH1};
    for (int i = 0; i < 14; ++i) *keys[i] = static_cast<float>(unit * multiples[i]);
}

inline void UseLaunchState() {
    ResetSharedGameState();
    BLIGHT = 192;
    UseScreen(480.0f, 320.0f);
    notePath = "note.png";
    channal_play = 0;
    NUN_FLAG = true;
    PRACTICE_MODE = 1;
    GAME_MODE_SELECT = PRACTICE_MODE;
}

}  // namespace playtest
