/*
 * Sets the title from a layout; other keys return false.
 */
#include "platform/ui/NavigationItem.h"

namespace ui {

bool NavigationItem::setProperty(std::string_view name, std::string_view value) {
    if (name != "title") return false;
    setTitle(std::string(value));
    return true;
}

}  // namespace ui
