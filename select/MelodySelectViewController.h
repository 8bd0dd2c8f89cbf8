#pragma once
// The melody chooser: a navigation bar and two tables, the categories (classTab) and the
// melodies of the list read last (melodyTab), in sections with one-character titles and an
// index. It is both tables' data source and delegate. Choosing a category shows its melodies;
// choosing a melody takes the chooser down and starts the melody's play scene. The lists are
// read through select/MelodyLists.h; the view comes from the layout named after the class.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"
#include "select/CellSource.h"
#include "select/ClassCell.h"
#include "select/MelodyCell.h"

class MelodySelectViewController : public ui::ViewController,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate {
public:
    // nibName: the layout; none names the class's own.
    explicit MelodySelectViewController(std::string nibName = {});
    ~MelodySelectViewController() override;

    const std::shared_ptr<ui::TableView>& classTab() const { return classTab_; }
    void setClassTab(std::shared_ptr<ui::TableView> table) { classTab_ = std::move(table); }
    const std::shared_ptr<ui::TableView>& melodyTab() const { return melodyTab_; }
    void setMelodyTab(std::shared_ptr<ui::TableView> table) { melodyTab_ = std::move(table); }
    // The entries of the melody list read last, in key order: position i holds the entry under key i.
    const foundation::Array& dataList() const { return dataList_; }
    void setDataList(foundation::Array dataList);
    // The category entries in key order: position i holds the entry under key i + 1.
    const foundation::Array& classList() const { return classList_; }
    void setClassList(foundation::Array classList);
    // The melody table's section titles, one one-character string per section.
    const std::vector<std::string>& sectionList() const { return sectionList_; }
    void setSectionList(std::vector<std::string> sectionList);
    // One list of entries per section, in section order; the k-th belongs to the k-th title.
    const std::vector<foundation::Array>& rowsNumInsectionList() const { return rowsNumInsectionList_; }
    void setRowsNumInsectionList(std::vector<foundation::Array> rowsNumInsectionList);
    const std::shared_ptr<ui::NavigationItem>& MelodyTitile() const { return MelodyTitile_; }
    void setMelodyTitile(std::shared_ptr<ui::NavigationItem> item) { MelodyTitile_ = std::move(item); }
    // The navigation bar's item: the title and the two bar buttons.
    const std::shared_ptr<ui::NavigationItem>& itemBar() const { return itemBar_; }
    void setItemBar(std::shared_ptr<ui::NavigationItem> item) { itemBar_ = std::move(item); }

    // The low 8 bits of the string's first UTF-16 code unit, as a signed character.
    std::int8_t getFirstLetter(const std::string& text) const;
    // Reads "class_list.plist" into classList.
    void loadClassData();
    // Reads the melody list NAME.plist into dataList and groups it into sectionList and
    // rowsNumInsectionList; logs the two counts.
    void loadData(const std::string& name);

    // Reads the lists (the melodies of "melody_list_1"), titles the bar and gives it its buttons.
    void viewDidLoad() override;
    // Logs "unload" and lets go of the outlets and the lists.
    void viewDidUnload() override;
    // The bar buttons' actions: nothing.
    void backAction() {}
    void searchAction() {}
    // Portrait only.
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

    int numberOfSectionsInTableView(ui::TableView* tableView) override;
    int numberOfRowsInSection(ui::TableView* tableView, int section) override;
    std::optional<std::string> titleForHeaderInSection(ui::TableView* tableView, int section) override;
    std::optional<std::vector<std::string>> sectionIndexTitlesForTableView(ui::TableView* tableView) override;
    // The first section of that title, whatever the index.
    int sectionForSectionIndexTitle(ui::TableView* tableView, const std::string& title, int index) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView* tableView, ui::IndexPath indexPath) override;
    float heightForRowAtIndexPath(ui::TableView* tableView, ui::IndexPath indexPath) override;
    // A melody starts its play scene; a category shows its melodies.
    void didSelectRowAtIndexPath(ui::TableView* tableView, ui::IndexPath indexPath) override;

    // Outlets classTab, melodyTab, MelodyTitile, itemBar.
    bool setOutlet(std::string_view name, ui::Object* value) override;

private:
    // The entry of a row, or nothing outside the lists.
    const foundation::Value* melodyEntry(ui::IndexPath indexPath) const;
    const foundation::Value* categoryEntry(ui::IndexPath indexPath) const;
    std::shared_ptr<ui::TableViewCell> melodyCell(ui::TableView* tableView, ui::IndexPath indexPath);
    std::shared_ptr<ui::TableViewCell> classCell(ui::TableView* tableView, ui::IndexPath indexPath);
    void startMelody(ui::IndexPath indexPath);
    void showCategory(ui::IndexPath indexPath);

    std::shared_ptr<ui::TableView> classTab_;
    std::shared_ptr<ui::TableView> melodyTab_;
    foundation::Array dataList_;
    std::shared_ptr<ui::NavigationItem> MelodyTitile_;
    std::shared_ptr<ui::NavigationItem> itemBar_;
    foundation::Array classList_;
    std::vector<std::string> sectionList_;
    std::vector<foundation::Array> rowsNumInsectionList_;
    CellSource<MelodyCell> melodyCells_{"MelodyCell"};
    CellSource<ClassCell> classCells_{"ClassCell"};
};
