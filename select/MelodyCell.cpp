/*
 * Each value setter skips an equal value, otherwise stores it and updates its view if one is
 * connected. Outlets therefore have to be connected before the values are set.
 */
#include "select/MelodyCell.h"

#include "platform/foundation/Log.h"
#include "select/CellValues.h"

using cell_values::StoreAndShow;
using cell_values::Unchanged;

void MelodyCell::setImage(std::shared_ptr<ui::Image> image) {
    // Compares the pointers, not the pictures: another image object with the same content is still
    // set. A null image always passes and is handed on to the view.
    if (Unchanged(image_, image)) return;
    image_ = std::move(image);
    if (imageView_) imageView_->setImage(image_);
}

void MelodyCell::setName(std::optional<std::string> name) {
    if (Unchanged(name_, name)) return;
    foundation::Log("name is %@", name_ ? name_->c_str() : nullptr);
    StoreAndShow(name_, std::move(name), nameLabel_);
}

void MelodyCell::setDec(std::optional<std::string> dec) {
    if (!Unchanged(dec_, dec)) StoreAndShow(dec_, std::move(dec), decLabel_);
}

void MelodyCell::setLoc(std::optional<std::string> loc) {
    if (!Unchanged(loc_, loc)) StoreAndShow(loc_, std::move(loc), locLabel_);
}

// Names not matched here go to the base class, whose result is returned.
bool MelodyCell::setOutlet(std::string_view name, ui::Object* value) {
    if (name == "imageView") setImageView(ui::ObjectCast<ui::ImageView>(value));
    else if (name == "nameLabel") setNameLabel(ui::ObjectCast<ui::Label>(value));
    else if (name == "decLabel") setDecLabel(ui::ObjectCast<ui::Label>(value));
    else if (name == "locLabel") setLocLabel(ui::ObjectCast<ui::Label>(value));
    else return TableViewCell::setOutlet(name, value);
    return true;
}
