#include "app/AppDelegate.h"

#include <cstdint>

#include "state/GameState.h"
#include "platform/engine/Director.h"
#include "platform/foundation/Log.h"

void AppDelegate::getNoteXposition() {
    loadingSounds();
    BLIGHT = 192;

    const ui::Size size = engine::Director::sharedDirector()->winSizeInPixels();
    screen_width = size.width;
    screen_height = size.height;
    notePath = "note.png";
    channal_play = 0;
    foundation::Log("width: %f", size.width);

    // The key grid unit: a sixteenth of the width, in whole pixels.
    const auto unit = static_cast<std::int32_t>(size.width / 16.0f);
    note_C = static_cast<float>(unit);
    foundation::Log("note的宽度为%f", note_C);
    // The other keys stand at whole multiples of the unit: none at 6 (E to F) or 14 (B to upper C).
    const struct {
        float* position;
        std::int32_t multiple;
    } keys[] = {{&note_C1, 2},  {&note_D, 3},   {&note_D1, 4},  {&note_E, 5},   {&note_F, 7},
                {&note_F1, 8},  {&note_G, 9},   {&note_G1, 10}, {&note_A, 11},  {&note_A1, 12},
                {&note_B, 13},  {&note_CH, 15}, {&note_CH1, 16}};
    for (const auto& key : keys) *key.position = static_cast<float>(key.multiple * unit);

    NUN = 0;
    NUN_FLAG = true;
    GAME_PAUSE = false;
    GAME_PAUSE_KEYPRESSED = false;
    VOLUME = 0.0f;

    GAME_MODE = 0;
    PRACTICE_MODE = 1;
    FREE_MODE = 2;
    PIANO_MODE = 3;
}
