#pragma once
// What a table asks of its data source. The first two are required; the others answer as a
// table with one section, no headers and no index.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/IndexPath.h"

namespace ui {

class TableView;
class TableViewCell;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfRowsInSection(TableView* tableView, int section) = 0;
    // nullptr leaves the row empty.
    virtual std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) = 0;

    virtual int numberOfSectionsInTableView(TableView*) { return 1; }
    // Nothing: no header for the section.
    virtual std::optional<std::string> titleForHeaderInSection(TableView*, int) { return std::nullopt; }
    // Nothing: no index strip.
    virtual std::optional<std::vector<std::string>> sectionIndexTitlesForTableView(TableView*) { return std::nullopt; }
    // The section to scroll to when the index title at index is touched.
    virtual int sectionForSectionIndexTitle(TableView*, const std::string&, int index) { return index; }
};

}  // namespace ui
