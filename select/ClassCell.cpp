/*
 * Setters store a value and show it only if its label is already connected, so outlets must be set
 * before values; connecting a label later does not fill it in.
 */
#include "select/ClassCell.h"

#include "select/CellValues.h"

using cell_values::StoreAndShow;
using cell_values::Unchanged;

void ClassCell::setName(std::optional<std::string> name) {
    if (!Unchanged(name_, name)) StoreAndShow(name_, std::move(name), className_);
}

void ClassCell::setNum(std::optional<std::string> num) {
    if (!Unchanged(num_, num)) StoreAndShow(num_, std::move(num), classNum_);
}

bool ClassCell::setOutlet(std::string_view name, ui::Object* value) {
    if (name == "className") setClassName(ui::ObjectCast<ui::Label>(value));
    else if (name == "classNum") setClassNum(ui::ObjectCast<ui::Label>(value));
    else return TableViewCell::setOutlet(name, value);
    return true;
}
