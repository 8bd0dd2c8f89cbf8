// libFuzzer target: property lists from arbitrary bytes (XML or binary, through libplist), then
// the melody lists' reading and grouping on whatever dictionary they hold. Besides the
// sanitizers, it checks the grouping's invariants and aborts when one fails.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/foundation/PropertyList.h"
#include "select/MelodyLists.h"

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    foundation::Value value = foundation::PropertyListFromData(std::span<const std::uint8_t>(data, size));
    (void)value.description();
    const foundation::Dictionary* top = value.dictionary();
    if (!top) return 0;

    const foundation::Array categories = melody_lists::CategoryEntries(top);
    check(categories.size() <= top->size());
    for (const auto& entry : categories) check(entry.dictionary() != nullptr);

    const foundation::Array entries = melody_lists::MelodyEntries(top);
    check(entries.size() <= top->size());
    const melody_lists::Sections sections = melody_lists::GroupIntoSections(entries);
    check(sections.titles.size() == sections.rows.size());
    std::size_t rows = 0;
    for (std::size_t k = 0; k < sections.rows.size(); ++k) {
        check(!sections.rows[k].empty());
        if (k > 0) check(sections.titles[k] != sections.titles[k - 1]);
        rows += sections.rows[k].size();
    }
    check(rows == entries.size());
    return 0;
}
