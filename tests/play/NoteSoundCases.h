#pragma once
// The note-sound player's cases: a note, the sample that sounds it and by how many semitones it
// is pitched up. The ends of every sample's range, and of the whole range.

namespace note_sound_cases {

struct Case {
    int note;
    const char* file;
    int semitones;
};

inline constexpr Case kCases[] = {
    {37, "36.caf", 0},  {38, "36.caf", 1},  {39, "36.caf", 2},  {40, "36.caf", 3},   {41, "40.caf", 0},
    {52, "48.caf", 3},  {60, "56.caf", 3},  {61, "60.caf", 0},  {62, "60.caf", 1},   {63, "62.caf", 0},
    {64, "62.caf", 1},  {69, "68.caf", 0},  {83, "82.caf", 0},  {84, "82.caf", 1},   {85, "84.caf", 0},
    {96, "92.caf", 3},  {97, "96.caf", 0},  {105, "104.caf", 0}, {108, "104.caf", 3},
};

}  // namespace note_sound_cases
