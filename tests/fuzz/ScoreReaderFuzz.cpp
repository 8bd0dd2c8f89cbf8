// libFuzzer target: the score reader on arbitrary bytes. Besides the sanitizers, it checks the
// reader's invariants and aborts when one fails.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "state/GameState.h"
#include "platform/foundation/Log.h"
#include "score/ScoreReader.h"
#include "platform/foundation/Utf8.h"

namespace {
void check(bool ok) {
    // Aborting is what libFuzzer reports as a crash, and unlike assert it stays in force when
    // NDEBUG is defined.
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Declared before the reader, so that it is already capturing when the reader is built.
    foundation::LogCapture quiet;
    std::span<const std::uint8_t> bytes(data, size);
    ScoreReader reader(bytes);

    const std::int32_t n = reader.noteNumbers();
    // Checked before the cast to size_t below, where a negative count would turn into a huge one.
    check(n >= 0 && TOTAL_NOTE_NUMBERS == n);
    check(reader.temp() >= 0 && reader.temp() <= 255 && reader.bmp() >= 0 && reader.bmp() <= 255);
    check(reader.diffculty() >= 0.0f && reader.diffculty() <= 25.5f);
    const std::size_t N = static_cast<std::size_t>(n);
    check(reader.volumes()->size() == N);
    // Only the volumes match the count exactly; the other three may run one entry ahead, so with n
    // = 3 they hold 3 or 4.
    for (const auto* array : {reader.times().get(), reader.channals().get(), reader.notes().get()})
        check(array->size() >= N && array->size() <= N + 1);
    for (const auto* array : {reader.times().get(), reader.channals().get(), reader.notes().get(), reader.volumes().get()})
        for (std::int32_t v : *array) check(v >= 0 && v <= 255);
    if (reader.name()) check(foundation::utf8::IsValid(*reader.name()));
    return 0;
}
