#pragma once
// The steps the cells' value setters share: a value equal to the stored one changes nothing
// (nothing is never equal), and a stored text is shown whole in its label.

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Label.h"

namespace cell_values {

template <class T>
bool Unchanged(const T& stored, const T& value) {
    return value && stored == value;
}

// Stores the text and shows it, whole, in the label.
inline void StoreAndShow(std::optional<std::string>& field, std::optional<std::string> text,
                         const std::shared_ptr<ui::Label>& label) {
    field = std::move(text);
    if (label) label->setText(field.value_or(std::string()));
}

}  // namespace cell_values
