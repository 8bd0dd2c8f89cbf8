#include "select/MelodyLists.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/Utf8.h"
#include "select/MelodySelectViewController.h"

namespace melody_lists {

namespace {

// The entries under the keys first .. first + N - 1 that keep() accepts.
template <class Keep>
foundation::Array entries(const foundation::Dictionary* list, int first, Keep keep) {
    foundation::Array out;
    if (!list) return out;
    const std::size_t n = list->size();
    for (std::size_t i = 0; i < n; ++i) {
        auto it = list->find(foundation::StringWithFormat("%i", static_cast<long long>(i) + first));
        if (it == list->end() || !keep(it->second)) continue;  // a gap or an unusable entry: skipped
        out.push_back(it->second);
    }
    return out;
}

bool hasPath(const foundation::Value& entry) {
    const std::string* path = entry["path"].string();
    return path && !path->empty();
}

}  // namespace

std::int8_t FirstLetter(std::string_view text) {
    if (text.empty()) return 0;
    std::uint32_t unit = static_cast<std::uint8_t>(text[0]);
    if (auto cp = foundation::utf8::DecodeFirst(text)) unit = cp->value > 0xFFFF ? 0xD800 + ((cp->value - 0x10000) >> 10) : cp->value;
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(unit & 0xFF));
}

foundation::Array CategoryEntries(const foundation::Dictionary* list) {
    return entries(list, 1, [](const foundation::Value& entry) { return entry.dictionary() != nullptr; });
}

foundation::Array MelodyEntries(const foundation::Dictionary* list) { return entries(list, 0, hasPath); }

Sections GroupIntoSections(const foundation::Array& entries) {
    Sections out;
    foundation::Array run;
    std::optional<std::string> last;  // none before the first entry
    for (const foundation::Value& entry : entries) {
        const std::string* path = entry["path"].string();
        const std::int8_t letter = FirstLetter(path ? std::string_view(*path) : std::string_view());
        std::string title = foundation::StringWithFormat("%c", static_cast<int>(letter));
        if (!last || title != *last) {
            out.titles.push_back(title);
            out.rows.push_back(run);  // a snapshot of the run so far (empty before the first section)
            last = std::move(title);
            run.clear();
        }
        run.push_back(entry);
    }
    if (!out.rows.empty()) {
        out.rows.erase(out.rows.begin());  // the empty snapshot taken when the first section opened
        out.rows.push_back(std::move(run));
    }
    return out;
}

}  // namespace melody_lists

std::int8_t MelodySelectViewController::getFirstLetter(const std::string& text) const {
    return melody_lists::FirstLetter(text);
}

namespace {

std::shared_ptr<const foundation::Dictionary> readList(const std::string& name) {
    auto path = foundation::Bundle::mainBundle().pathForResource(name, "plist");
    return path ? foundation::DictionaryWithContentsOfFile(*path) : nullptr;
}

}  // namespace

void MelodySelectViewController::loadClassData() {
    setClassList(melody_lists::CategoryEntries(readList("class_list").get()));
}

void MelodySelectViewController::loadData(const std::string& name) {
    setDataList(melody_lists::MelodyEntries(readList(name).get()));
    melody_lists::Sections sections = melody_lists::GroupIntoSections(dataList());
    setSectionList(std::move(sections.titles));
    setRowsNumInsectionList(std::move(sections.rows));
    foundation::Log("%d", sectionList().size());
    foundation::Log("%d", rowsNumInsectionList().size());
}
