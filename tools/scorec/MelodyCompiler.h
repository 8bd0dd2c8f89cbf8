#pragma once
// The melody compiler: a readable melody source (README.md beside this file) to the bytes of a
// score file (score/ScoreReader.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace scorec {

struct Record {
    std::uint8_t timeStep = 0;
    std::uint8_t channel = 0;
    std::uint8_t note = 0;
    std::uint8_t volume = 0;
};

struct Score {
    std::string title;
    std::uint8_t temp = 0;
    std::uint8_t difficulty10 = 0;  // ten times the difficulty
    std::uint8_t bmp = 0;
    std::vector<Record> records;  // in score order

    // The score file: title, 10, bmp, the records, temp, difficulty.
    std::vector<std::uint8_t> bytes() const;
};

// The lowest and highest note number a melody may use: every note has a sample to sound from.
inline constexpr int kLowestNote = 37;
inline constexpr int kHighestNote = 96;

// The score of a source, or the first error as "FILE:LINE: message".
std::variant<Score, std::string> CompileMelody(std::string_view source, const std::string& fileName);

}  // namespace scorec
