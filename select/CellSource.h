#pragma once
// Cells of one kind for one chooser: from the asking table's reuse queue (the kind's layout is
// registered once per process, with the first table that asks), else straight from the layout.
// A layout that is missing, or whose first object is no cell of the kind, is reported in one
// log line naming it; the chooser then goes without such cells.

#include <memory>
#include <string>

#include "platform/foundation/Log.h"
#include "platform/ui/Nib.h"
#include "platform/ui/TableView.h"

template <class Cell>
class CellSource {
public:
    explicit CellSource(std::string layout) : layout_(std::move(layout)) {}

    // registered: the kind's process-wide registration flag; owner: the direct load's owner.
    std::shared_ptr<Cell> cell(ui::TableView* table, const std::string& identifier, bool& registered,
                               ui::Object* owner) {
        if (broken_) return nullptr;
        if (!registered) {
            registered = true;
            auto nib = ui::Nib::nibWithName(layout_);
            if (!nib) return giveUp();  // the loader named the layout
            table->registerNib(std::move(nib), identifier);
            registeredTable_ = table->weak_from_this();
        }
        if (auto queued = table->dequeueReusableCellWithIdentifier(identifier)) return ofKind(queued);
        if (registeredTable_.lock().get() == table) return giveUp();  // the table named the layout
        const auto nib = ui::Nib::nibWithName(layout_);
        if (!nib) return giveUp();
        const auto objects = nib->instantiateWithOwner(owner);
        return ofKind(objects.empty() ? nullptr : objects.front());
    }

private:
    std::shared_ptr<Cell> giveUp() {
        broken_ = true;
        return nullptr;
    }
    std::shared_ptr<Cell> ofKind(const std::shared_ptr<ui::Object>& object) {
        if (auto cell = std::dynamic_pointer_cast<Cell>(object)) return cell;
        foundation::Log("select: layout %@ gives no cell of its kind", layout_);
        return giveUp();
    }

    std::string layout_;
    std::weak_ptr<ui::Object> registeredTable_;
    bool broken_ = false;
};
