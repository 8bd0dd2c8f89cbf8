/*
 * Pairs a system item number with a callback; sendAction runs the callback, and does nothing when
 * none is set.
 */
#include "platform/ui/BarButtonItem.h"

namespace ui {

std::shared_ptr<BarButtonItem> BarButtonItem::itemWithSystemItem(int systemItem, Action action) {
    return std::make_shared<BarButtonItem>(systemItem, std::move(action));
}

BarButtonItem::BarButtonItem(int systemItem, Action action) : systemItem_(systemItem), action_(std::move(action)) {}

void BarButtonItem::sendAction() const {
    if (action_) action_();
}

}  // namespace ui
