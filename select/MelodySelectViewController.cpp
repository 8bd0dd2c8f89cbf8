/*
 * Feeds two tables from property lists and turns a tap into either another melody list or a
 * running play scene. viewDidLoad reads the categories and a first melody list; a chosen category
 * then sends loadData to the list it names. The table callbacks answer from the stored lists and
 * tell the tables apart by comparing the pointer they get with the two outlets. Section titles and
 * section rows are parallel vectors, so loadData replaces them together.
 */
#include "select/MelodySelectViewController.h"

#include "play/PianoGameScene.h"
#include "platform/engine/Director.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/PropertyList.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Screen.h"
#include "select/MelodyLists.h"

namespace {

// Serves both tables: heightForRowAtIndexPath does not look at which one asks.
constexpr float kRowHeight = 60.0f;

// The names must equal the ones melodyCells_ and classCells_ are built with.
void RegisterCellClasses() {
    ui::ClassRegistry::add<MelodyCell>("MelodyCell");
    ui::ClassRegistry::add<ClassCell>("ClassCell");
}

// A list that is not in the bundle gives null, which loadClassData and loadData hand on to
// melody_lists as a null pointer.
std::shared_ptr<const foundation::Dictionary> readList(const std::string& name) {
    auto path = foundation::Bundle::mainBundle().pathForResource(name, "plist");
    return path ? foundation::DictionaryWithContentsOfFile(*path) : nullptr;
}

// Bounds-checked lookup for indexes that come from the tables. The pointer aims into the list
// itself, so it is good only until that list is replaced.
template <class T>
const T* At(const std::vector<T>& list, int i) {
    // The sign is tested before the cast, as -1 would become a huge std::size_t. With three
    // entries, 2 gives the last one and 3 gives null.
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

MelodySelectViewController::MelodySelectViewController(std::string nibName) : ViewController(std::move(nibName)) {
    // A function-local static is initialised once, so the cell classes are registered by the first
    // controller of the process and by no later one.
    static const bool registered = (RegisterCellClasses(), true);
    (void)registered;
}

MelodySelectViewController::~MelodySelectViewController() = default;

void MelodySelectViewController::setDataList(foundation::Array dataList) { dataList_ = std::move(dataList); }

void MelodySelectViewController::setClassList(foundation::Array classList) { classList_ = std::move(classList); }

void MelodySelectViewController::setSectionList(std::vector<std::string> sectionList) {
    sectionList_ = std::move(sectionList);
}

void MelodySelectViewController::setRowsNumInsectionList(std::vector<foundation::Array> rowsNumInsectionList) {
    rowsNumInsectionList_ = std::move(rowsNumInsectionList);
}

std::int8_t MelodySelectViewController::getFirstLetter(const std::string& text) const {
    return melody_lists::FirstLetter(text);
}

void MelodySelectViewController::loadClassData() {
    setClassList(melody_lists::CategoryEntries(readList("class_list").get()));
}

void MelodySelectViewController::loadData(const std::string& name) {
    setDataList(melody_lists::MelodyEntries(readList(name).get()));
    // Groups the stored list, so setDataList has to run first.
    melody_lists::Sections sections = melody_lists::GroupIntoSections(dataList());
    setSectionList(std::move(sections.titles));
    setRowsNumInsectionList(std::move(sections.rows));
    foundation::Log("%d", sectionList().size());
    foundation::Log("%d", rowsNumInsectionList().size());
}

void MelodySelectViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    // The lists are read before itemBar_ is tested, so the tables have their data even when the
    // layout connects no bar.
    loadClassData();
    loadData("melody_list_1");
    if (!itemBar_) return;
    // The title means "choose a score".
    itemBar_->setTitle("选择曲谱");
    itemBar_->setLeftBarButtonItem(
        ui::BarButtonItem::itemWithSystemItem(ui::BarButtonSystemItemReply, [this] { backAction(); }));
    itemBar_->setRightBarButtonItem(
        ui::BarButtonItem::itemWithSystemItem(ui::BarButtonSystemItemSearch, [this] { searchAction(); }));
}

void MelodySelectViewController::viewDidUnload() {
    foundation::Log("unload");
    // With both outlets null, a table that still asks matches neither and is told one section with
    // no rows.
    setClassTab(nullptr);
    setMelodyTab(nullptr);
    setMelodyTitile(nullptr);
    setItemBar(nullptr);
    ViewController::viewDidUnload();
    setDataList({});
    setClassList({});
    setSectionList({});
    setRowsNumInsectionList({});
}

bool MelodySelectViewController::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation == ui::InterfaceOrientationPortrait;
}

int MelodySelectViewController::numberOfSectionsInTableView(ui::TableView* tableView) {
    if (tableView == melodyTab_.get()) return static_cast<int>(sectionList_.size());
    // The category table has this single section, which is why categoryEntry looks at the row
    // alone.
    return 1;
}

int MelodySelectViewController::numberOfRowsInSection(ui::TableView* tableView, int section) {
    if (tableView == melodyTab_.get()) {
        const foundation::Array* rows = At(rowsNumInsectionList_, section);
        // A section past the end counts as empty.
        return rows ? static_cast<int>(rows->size()) : 0;
    }
    if (tableView == classTab_.get()) return static_cast<int>(classList_.size());
    return 0;
}

std::optional<std::string> MelodySelectViewController::titleForHeaderInSection(ui::TableView* tableView,
                                                                               int section) {
    if (tableView != melodyTab_.get()) return std::nullopt;
    const std::string* title = At(sectionList_, section);
    return title ? std::optional<std::string>(*title) : std::nullopt;
}

std::optional<std::vector<std::string>> MelodySelectViewController::sectionIndexTitlesForTableView(
    ui::TableView* tableView) {
    if (tableView != melodyTab_.get()) return std::nullopt;
    return sectionList_;
}

int MelodySelectViewController::sectionForSectionIndexTitle(ui::TableView* tableView, const std::string& title,
                                                            int) {
    if (tableView != melodyTab_.get()) return 0;
    for (std::size_t k = 0; k < sectionList_.size(); ++k) {
        if (sectionList_[k] == title) return static_cast<int>(k);
    }
    // An unknown title leads to the first section, the same answer as a match at index 0.
    return 0;
}

float MelodySelectViewController::heightForRowAtIndexPath(ui::TableView*, ui::IndexPath) { return kRowHeight; }

// Looks up in two steps: section 1, row 2 is the third entry of the second section's list. Either
// index out of range gives null. The next loadData ends the life of the pointer.
const foundation::Value* MelodySelectViewController::melodyEntry(ui::IndexPath indexPath) const {
    const foundation::Array* rows = At(rowsNumInsectionList_, indexPath.section);
    return rows ? At(*rows, indexPath.row) : nullptr;
}

// Points into classList_, which loadData leaves alone.
const foundation::Value* MelodySelectViewController::categoryEntry(ui::IndexPath indexPath) const {
    return At(classList_, indexPath.row);
}

std::shared_ptr<ui::TableViewCell> MelodySelectViewController::cellForRowAtIndexPath(ui::TableView* tableView,
                                                                                     ui::IndexPath indexPath) {
    if (tableView == melodyTab_.get()) return melodyCell(tableView, indexPath);
    if (tableView == classTab_.get()) return classCell(tableView, indexPath);
    return nullptr;
}

std::shared_ptr<ui::TableViewCell> MelodySelectViewController::melodyCell(ui::TableView* tableView,
                                                                          ui::IndexPath indexPath) {
    static const std::string melodyCellIdentifier = "MelodyCellIdentifier";
    static bool nibsRegisted = false;
    const foundation::Value* entry = melodyEntry(indexPath);
    // A cell is asked for only when the row has an entry, so a cell that passes the next test also
    // means that entry can be dereferenced. The labels are tested one by one, and one that is
    // absent is skipped.
    auto cell = entry ? melodyCells_.cell(tableView, melodyCellIdentifier, nibsRegisted, this) : nullptr;
    if (!cell) return nullptr;
    if (cell->nameLabel()) cell->nameLabel()->setText((*entry)["name"].description());
    // The label reads "difficulty", so a diff of 3 shows as 难度:3. The next one gives the number of
    // notes.
    if (cell->decLabel()) cell->decLabel()->setText(foundation::StringWithFormat("难度:%@", (*entry)["diff"]));
    if (cell->locLabel()) cell->locLabel()->setText(foundation::StringWithFormat("音符数:%@", (*entry)["numb"]));
    return cell;
}

std::shared_ptr<ui::TableViewCell> MelodySelectViewController::classCell(ui::TableView* tableView,
                                                                         ui::IndexPath indexPath) {
    static const std::string classCellIdentifier = "ClassCellIdentifier";
    static bool nibsRegisted = false;
    const foundation::Value* entry = categoryEntry(indexPath);
    auto cell = entry ? classCells_.cell(tableView, classCellIdentifier, nibsRegisted, this) : nullptr;
    if (!cell) return nullptr;
    if (cell->className()) cell->className()->setText((*entry)["name"].description());
    // Reads "N pieces in all": a num of 12 shows as 共12首.
    if (cell->classNum()) cell->classNum()->setText(foundation::StringWithFormat("共%@首", (*entry)["num"]));
    return cell;
}

void MelodySelectViewController::didSelectRowAtIndexPath(ui::TableView* tableView, ui::IndexPath indexPath) {
    if (tableView == melodyTab_.get()) startMelody(indexPath);
    else if (tableView == classTab_.get()) showCategory(indexPath);
}

void MelodySelectViewController::startMelody(ui::IndexPath indexPath) {
    const foundation::Value* entry = melodyEntry(indexPath);
    if (!entry) return;
    // The view hangs on the engine's view and is no child of the scene, so it is taken off here
    // before the play scene comes in.
    if (isViewLoaded()) view()->removeFromSuperview();
    engine::Director* director = engine::Director::sharedDirector();
    // The path is read out of the controller's own list before the scenes change. After this call
    // only the local director is used, so nothing here relies on the controller outliving the old
    // scene.
    director->replaceScene(PianoGameScene::returnScene((*entry)["path"].description()));
    // The director can still be paused from an earlier melody, and the new scene's timers need it
    // running.
    director->resume();
}

void MelodySelectViewController::showCategory(ui::IndexPath indexPath) {
    const foundation::Value* entry = categoryEntry(indexPath);
    if (!entry) return;
    // key_num holds a list's file name without the extension. loadData replaces the melody lists
    // only, so entry, which points into classList_, stays valid.
    loadData((*entry)["key_num"].description());
    // Comes last, when titles and rows belong together again.
    if (melodyTab_) melodyTab_->reloadData();
}

// The four names here report success whatever the cast yields; any other name is left to the base
// class, whose answer is passed on.
bool MelodySelectViewController::setOutlet(std::string_view name, ui::Object* value) {
    if (name == "classTab") setClassTab(ui::ObjectCast<ui::TableView>(value));
    else if (name == "melodyTab") setMelodyTab(ui::ObjectCast<ui::TableView>(value));
    else if (name == "MelodyTitile") setMelodyTitile(ui::ObjectCast<ui::NavigationItem>(value));
    else if (name == "itemBar") setItemBar(ui::ObjectCast<ui::NavigationItem>(value));
    else return ViewController::setOutlet(name, value);
    return true;
}
