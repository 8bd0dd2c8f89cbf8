/*
 * Defines the variables that the rest of the game shares, and one function that puts them back to
 * their starting values. They have static storage and no initialisers, so the numbers start at
 * zero and the strings and lists empty. The two constant name lists stay outside the reset. A
 * variable added here needs its place in ResetSharedGameState too, or its value carries over into
 * the next game of the same process.
 */
#include "state/GameState.h"

std::int32_t GAME_MODE;
std::int32_t PRACTICE_MODE;
std::int32_t FREE_MODE;
std::int32_t PIANO_MODE;
std::int32_t GAME_MODE_SELECT;

float screen_width;
float screen_height;

float note_C;
float note_C1;
float note_D;
float note_D1;
float note_E;
float note_F;
float note_F1;
float note_G;
float note_G1;
float note_A;
float note_A1;
float note_B;
float note_CH;
float note_CH1;

float background_base_position;
float note_base_position;

std::int32_t channal_play;
std::string pathName;
std::string notePath;
std::int32_t TOTAL_NOTE_NUMBERS;

bool NUN_FLAG;
std::int32_t CURRENT_NOTE_KEY;
std::int32_t NUN;
float CURRENT_NOTE_VOLUME;
float VOLUME;

bool GAME_PAUSE;
bool GAME_PAUSE_KEYPRESSED;

std::int32_t SCORE;
std::int32_t BLIGHT;
engine::Color4F keyBoard_down_color;

std::vector<std::string> note_sounds_array_ID1;
std::vector<std::string> note_sounds_array_ID2;
// Sample names without their extension; the sample "36" is the file 36.caf.
const std::vector<std::string> kNoteSoundNames1 = {"36", "40", "44", "48", "52", "56",
                                                   "84", "88", "92", "96", "100", "104"};
const std::vector<std::string> kNoteSoundNames2 = {"60", "62", "64", "66", "68", "70",
                                                   "72", "74", "76", "78", "80", "82"};

void ResetSharedGameState() {
    GAME_MODE = PRACTICE_MODE = FREE_MODE = PIANO_MODE = GAME_MODE_SELECT = 0;
    screen_width = screen_height = 0.0f;
    // Loops over addresses, so the assignment reaches the variables themselves and not copies.
    for (float* key : {&note_C, &note_C1, &note_D, &note_D1, &note_E, &note_F, &note_F1, &note_G, &note_G1,
                       &note_A, &note_A1, &note_B, &note_CH, &note_CH1})
        *key = 0.0f;
    background_base_position = note_base_position = 0.0f;
    channal_play = 0;
    pathName.clear();
    notePath.clear();
    TOTAL_NOTE_NUMBERS = 0;
    NUN_FLAG = false;
    CURRENT_NOTE_KEY = NUN = 0;
    CURRENT_NOTE_VOLUME = VOLUME = 0.0f;
    GAME_PAUSE = GAME_PAUSE_KEYPRESSED = false;
    SCORE = BLIGHT = 0;
    keyBoard_down_color = {};
    note_sounds_array_ID1.clear();
    note_sounds_array_ID2.clear();
}
