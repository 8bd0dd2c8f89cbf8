#pragma once
// The shared game state: process-wide variables that start-up, the score reader and the play
// scene exchange. Every one is zero at process start.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Color.h"

// Modes.
extern std::int32_t GAME_MODE;
extern std::int32_t PRACTICE_MODE;
extern std::int32_t FREE_MODE;
extern std::int32_t PIANO_MODE;
extern std::int32_t GAME_MODE_SELECT;

// Screen size in pixels, read once at launch.
extern float screen_width;
extern float screen_height;

// Key positions: x of each key's centre.
extern float note_C;
extern float note_C1;
extern float note_D;
extern float note_D1;
extern float note_E;
extern float note_F;
extern float note_F1;
extern float note_G;
extern float note_G1;
extern float note_A;
extern float note_A1;
extern float note_B;
extern float note_CH;
extern float note_CH1;

// The keyboard top edge and the hit line (y).
extern float background_base_position;
extern float note_base_position;

extern std::int32_t channal_play;      // the playing channel
extern std::string pathName;           // score name of the melody being played
extern std::string notePath;           // image of a falling note
extern std::int32_t TOTAL_NOTE_NUMBERS;  // notes still to come

// The current note.
extern bool NUN_FLAG;  // no note is current
extern std::int32_t CURRENT_NOTE_KEY;
extern std::int32_t NUN;  // octave
extern float CURRENT_NOTE_VOLUME;
extern float VOLUME;

// Practice-mode halt.
extern bool GAME_PAUSE;
extern bool GAME_PAUSE_KEYPRESSED;

extern std::int32_t SCORE;
extern std::int32_t BLIGHT;
extern engine::Color4F keyBoard_down_color;

// The note-sample name lists, and the fixed contents their writers give them.
extern std::vector<std::string> note_sounds_array_ID1;
extern std::vector<std::string> note_sounds_array_ID2;
extern const std::vector<std::string> kNoteSoundNames1;
extern const std::vector<std::string> kNoteSoundNames2;

// Sets every variable back to its process-start value (tests run many games in one process).
void ResetSharedGameState();
