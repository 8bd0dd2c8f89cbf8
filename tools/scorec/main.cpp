// scorec SOURCE OUTPUT: compiles one melody source (README.md) into a score file.
// On a malformed source it writes "SOURCE:LINE: message" to standard error, writes no output and
// exits with 1, so that the build fails.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/foundation/Log.h"
#include "score/ScoreReader.h"
#include "tools/scorec/MelodyCompiler.h"

namespace {

// The score reads back as compiled: the same title, numbers and records.
bool readsBack(const scorec::Score& score, const std::vector<std::uint8_t>& bytes) {
    foundation::LogCapture quiet;
    ScoreReader reader{std::span<const std::uint8_t>(bytes)};
    // The count is compared before the loop, so records are compared one by one only when both
    // sides have equally many.
    if (reader.name() != score.title || reader.temp() != score.temp || reader.bmp() != score.bmp ||
        reader.noteNumbers() != static_cast<std::int32_t>(score.records.size()))
        return false;
    for (std::size_t i = 0; i < score.records.size(); ++i) {
        const scorec::Record& r = score.records[i];
        if (reader.times()->at(i) != r.timeStep || reader.channals()->at(i) != r.channel ||
            reader.notes()->at(i) != r.note || reader.volumes()->at(i) != r.volume)
            return false;
    }
    return true;
}

}  // namespace

// Exits with 2 for wrong usage and 1 for any failure it reports. The steps run in an order that
// leaves the output path alone until a compiled and checked score has been written elsewhere.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: scorec SOURCE OUTPUT\n";
        return 2;
    }
    const std::string source = argv[1], output = argv[2];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << source << ":0: cannot be read\n";
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    auto result = scorec::CompileMelody(text, source);
    if (auto* error = std::get_if<std::string>(&result)) {
        std::cerr << *error << "\n";
        return 1;
    }
    const auto& score = std::get<scorec::Score>(result);
    const std::vector<std::uint8_t> bytes = score.bytes();
    if (!readsBack(score, bytes)) {
        std::cerr << source << ":0: the compiled score does not read back as compiled\n";
        return 1;
    }

    // The bytes go to a file beside the output, which then takes its place by a rename within the
    // same directory. A failed write thus leaves an earlier output as it was.
    const std::string temporary = output + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open also ends here, because writing to an unopened stream leaves it in a
        // failed state.
        if (!out) {
            std::cerr << output << ": cannot be written\n";
            std::remove(temporary.c_str());
            return 1;
        }
    }
    std::error_code ec;
    // The stream's block has ended, so the file is closed before it is renamed. With the
    // error_code form a failure comes back in ec instead of as an exception, and the temporary
    // file can be removed.
    std::filesystem::rename(temporary, output, ec);
    if (ec) {
        std::cerr << output << ": cannot be written: " << ec.message() << "\n";
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
