/*
 * Reads packaged property lists into the chooser's state. loadData replaces the entries, titles
 * and rows together, while loadClassData touches the category list alone; melody_lists does the
 * filtering and grouping in between. Titles and rows come from one grouping, so their positions
 * match until a setter replaces either.
 */
#include "select/MelodySelectViewController.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/PropertyList.h"
#include "select/MelodyLists.h"

MelodySelectViewController::MelodySelectViewController() = default;
MelodySelectViewController::~MelodySelectViewController() = default;

void MelodySelectViewController::setClassList(foundation::Array classList) { classList_ = std::move(classList); }

void MelodySelectViewController::setDataList(foundation::Array dataList) { dataList_ = std::move(dataList); }

void MelodySelectViewController::setSectionList(std::vector<std::string> sectionList) {
    sectionList_ = std::move(sectionList);
}

void MelodySelectViewController::setRowsNumInsectionList(std::vector<foundation::Array> rowsNumInsectionList) {
    rowsNumInsectionList_ = std::move(rowsNumInsectionList);
}

std::int8_t MelodySelectViewController::getFirstLetter(const std::string& text) const {
    return melody_lists::FirstLetter(text);
}

namespace {

// Null when the bundle has no such resource. The list functions take null as an empty list, so
// loading a missing name clears what was held before.
std::shared_ptr<const foundation::Dictionary> readList(const std::string& name) {
    auto path = foundation::Bundle::mainBundle().pathForResource(name, "plist");
    return path ? foundation::DictionaryWithContentsOfFile(*path) : nullptr;
}

}  // namespace

void MelodySelectViewController::loadClassData() {
    // The temporary shared_ptr lives to the end of the statement, which keeps the raw pointer
    // valid during the call.
    setClassList(melody_lists::CategoryEntries(readList("class_list").get()));
}

void MelodySelectViewController::loadData(const std::string& name) {
    setDataList(melody_lists::MelodyEntries(readList(name).get()));
    // Groups the list just stored, so setDataList has to come first.
    melody_lists::Sections sections = melody_lists::GroupIntoSections(dataList());
    setSectionList(std::move(sections.titles));
    setRowsNumInsectionList(std::move(sections.rows));
    foundation::Log("%d", sectionList().size());
    foundation::Log("%d", rowsNumInsectionList().size());
}
