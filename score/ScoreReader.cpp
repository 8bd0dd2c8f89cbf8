/*
 * Splits a score's bytes into four parallel arrays, one per record field, plus the title and three
 * single values. Both public constructors first create the arrays and then go through the same
 * parsing step, which also publishes the note count in the shared game state. Absent data takes
 * that same path as zero bytes.
 */
#include "score/ScoreReader.h"

#include <algorithm>
#include <limits>

#include "state/GameState.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileData.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Utf8.h"

ScoreReader::ScoreReader()
    : channals_(std::make_shared<NumberArray>()),
      volumes_(std::make_shared<NumberArray>()),
      notes_(std::make_shared<NumberArray>()),
      times_(std::make_shared<NumberArray>()) {}

ScoreReader::ScoreReader(const std::string& scorefile) : ScoreReader() {
    const foundation::Bundle& bundle = foundation::Bundle::mainBundle();

    // The debug listing of the packaged scores; nothing depends on it.
    const std::vector<std::string> paths = bundle.pathsForResourcesOfType("pm");
    for (std::size_t i = 0; i < paths.size(); ++i) foundation::Log("%@ %d", paths[i], i);
    foundation::Log("%d", paths.size());

    std::optional<std::vector<std::uint8_t>> data;
    if (auto path = bundle.pathForResource(scorefile)) data = foundation::DataWithContentsOfFile(*path);
    if (data) {
        readData(*data);
    } else {
        readData({});  // not found or not readable: the empty score
    }
}

ScoreReader::ScoreReader(std::span<const std::uint8_t> data) : ScoreReader() { readData(data); }

ScoreReader::~ScoreReader() {
    // The count is 1 when nobody else holds the array. The resets drop only this reader's shares,
    // so an array held elsewhere lives on.
    foundation::Log("ddss%d", channals_.use_count());
    channals_.reset();
    volumes_.reset();
    notes_.reset();
    times_.reset();
    foundation::Log("ddss%d", 0);
}

void ScoreReader::readData(std::span<const std::uint8_t> data) {
    // Sizes are signed 32-bit in the format's arithmetic; a larger file reads as unreadable.
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) data = {};
    const auto S = static_cast<std::int32_t>(data.size());

    const auto newline = std::find(data.begin(), data.end(), std::uint8_t{10});
    if (newline == data.end()) {  // no title end (an empty file included): the empty score
        TOTAL_NOTE_NUMBERS = 0;
        return;
    }
    const auto T = static_cast<std::int32_t>(newline - data.begin());
    // Lets very short files through: for a lone newline S - 2 is -1, and the tempo reads as 0.
    auto byteAt = [&](std::int32_t i) -> std::int32_t {
        return i >= 0 && i < S ? data[static_cast<std::size_t>(i)] : 0;  // outside the data: 0
    };

    const std::string_view title(reinterpret_cast<const char*>(data.data()), static_cast<std::size_t>(T));
    if (foundation::utf8::IsValid(title))
        name_ = std::string(title);
    else
        name_.reset();

    temp_ = byteAt(S - 2);
    bmp_ = byteAt(T + 1);
    diffculty_ = static_cast<float>(byteAt(S - 1)) / 10.0f;

    // Title, newline, bmp and the two last bytes take T + 4. With T = 5 and S = 17, 8 bytes
    // remain, so 2 notes; a negative remainder is at least -3 and truncates to 0.
    noteNumbers_ = (S - T - 4) / 4;
    TOTAL_NOTE_NUMBERS = noteNumbers_;

    NumberArray* fields[4] = {times_.get(), channals_.get(), notes_.get(), volumes_.get()};
    // Bytes of an incomplete last record are stored too, so times can be one longer than
    // noteNumbers_; loop by the count, not by an array's size.
    for (std::int32_t o = T + 2; o < S - 2; ++o) fields[(o - T - 2) % 4]->push_back(byteAt(o));
}
