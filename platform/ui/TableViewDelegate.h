#pragma once
// What a table asks of and tells its delegate.

#include <optional>

#include "platform/ui/IndexPath.h"

namespace ui {

class TableView;

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    // By default the table's rowHeight.
    virtual float heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath);
    // The row to select instead; nothing: select none.
    virtual std::optional<IndexPath> willSelectRowAtIndexPath(TableView*, IndexPath indexPath) { return indexPath; }
    virtual void didSelectRowAtIndexPath(TableView*, IndexPath) {}
};

}  // namespace ui
