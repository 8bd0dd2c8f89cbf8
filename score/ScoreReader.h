#pragma once
// A melody score: one ".pm" file of the bundle read whole. The file is the title in
// UTF-8 up to the first byte 10, the byte bmp, records of four bytes (time step, channel, note
// number, volume) and two last bytes: the tempo factor and ten times the difficulty.
// Reading a score sets TOTAL_NOTE_NUMBERS. No failure is reported: a missing or malformed file
// yields a complete reader: empty, or filled from whatever the bytes hold.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class ScoreReader {
public:
    // A growable array of numbers 0 to 255, one entry per record, shared with whoever takes a share.
    using NumberArray = std::vector<std::int32_t>;

    // initWithScorefile: the packaged resource of that name (extension included, as a melody
    // entry's "path"), after the debug listing of the bundle's scores.
    explicit ScoreReader(const std::string& scorefile);
    // The same reading from a score's bytes already in memory: no listing and no lookup.
    explicit ScoreReader(std::span<const std::uint8_t> data);

    ~ScoreReader();  // writes "ddss%d" with the holders of channals, releases the arrays, "ddss%d" with 0
    ScoreReader(const ScoreReader&) = delete;
    ScoreReader& operator=(const ScoreReader&) = delete;

    // The getters hand out the held arrays without a share: copy the pointer to keep one.
    const std::shared_ptr<NumberArray>& channals() const { return channals_; }
    void setChannals(std::shared_ptr<NumberArray> channals) { channals_ = std::move(channals); }
    const std::shared_ptr<NumberArray>& volumes() const { return volumes_; }
    void setVolumes(std::shared_ptr<NumberArray> volumes) { volumes_ = std::move(volumes); }
    const std::shared_ptr<NumberArray>& notes() const { return notes_; }
    void setNotes(std::shared_ptr<NumberArray> notes) { notes_ = std::move(notes); }
    const std::shared_ptr<NumberArray>& times() const { return times_; }
    void setTimes(std::shared_ptr<NumberArray> times) { times_ = std::move(times); }

    std::int32_t noteNumbers() const { return noteNumbers_; }  // whole records; read-only

    // The title; none when the file has none or its title bytes are not valid UTF-8 (platform/foundation/Utf8.h).
    const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> name) { name_ = std::move(name); }

    std::int32_t temp() const { return temp_; }
    void setTemp(std::int32_t temp) { temp_ = temp; }
    std::int32_t bmp() const { return bmp_; }
    void setBmp(std::int32_t bmp) { bmp_ = bmp; }
    float diffculty() const { return diffculty_; }
    void setDiffculty(float diffculty) { diffculty_ = diffculty; }

private:
    ScoreReader();
    void readData(std::span<const std::uint8_t> data);

    std::shared_ptr<NumberArray> channals_;
    std::shared_ptr<NumberArray> volumes_;
    std::shared_ptr<NumberArray> notes_;
    std::shared_ptr<NumberArray> times_;
    std::int32_t noteNumbers_ = 0;
    std::optional<std::string> name_;
    std::int32_t temp_ = 0;
    std::int32_t bmp_ = 0;
    float diffculty_ = 0.0f;
};
