#pragma once
// Score files built in memory: the title line, the bmp byte, the records, the tempo factor
// and ten times the difficulty.

#include <cstdint>
#include <string>
#include <vector>

namespace playtest {

struct Record {
    std::uint8_t time, channel, note, volume;
};

inline std::vector<std::uint8_t> ScoreBytes(const std::vector<Record>& records, std::uint8_t tempo) {
    std::vector<std::uint8_t> bytes = {'t', 10, 0};
    for (const Record& r : records) bytes.insert(bytes.end(), {r.time, r.channel, r.note, r.volume});
    bytes.insert(bytes.end(), {tempo, 10});
    return bytes;
}

// A melody of n records: the playing channel's notes every 10 steps over one octave, every
// third step carrying an accompaniment note beside it.
inline std::vector<Record> GeneratedMelody(int n) {
    std::vector<Record> records;
    records.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const bool accompaniment = i % 3 == 2;
        records.push_back({std::uint8_t(accompaniment ? 0 : 10), std::uint8_t(accompaniment ? 1 : 0),
                           std::uint8_t(60 + i % 12), 100});
    }
    return records;
}

}  // namespace playtest
