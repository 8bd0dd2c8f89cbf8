#pragma once
// A button of a navigation bar: one of the system items, drawn from our own icons, that
// calls its action when tapped.

#include <functional>
#include <memory>

#include "platform/ui/Object.h"

namespace ui {

enum BarButtonSystemItem : int {
    BarButtonSystemItemReply = 8,
    BarButtonSystemItemSearch = 12,
};

class BarButtonItem : public Object {
public:
    using Action = std::function<void()>;

    // The action stands for the target and its selector: [target] { target->backAction(); }.
    static std::shared_ptr<BarButtonItem> itemWithSystemItem(int systemItem, Action action);

    BarButtonItem(int systemItem, Action action);

    int systemItem() const { return systemItem_; }
    void setAction(Action action) { action_ = std::move(action); }
    void sendAction() const;

private:
    int systemItem_;
    Action action_;
};

}  // namespace ui
