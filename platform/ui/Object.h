#pragma once
// The root of the ui classes. A class name (see ClassRegistry.h), and the named outlets,
// properties and nested objects through which a layout (Nib.h) sets an object up.
//
// Outlets: a class exposes named setters by overriding setOutlet, e.g.
//     bool MelodyCell::setOutlet(std::string_view name, ui::Object* value) {
//         if (name == "nameLabel") { setNameLabel(ui::ObjectCast<ui::Label>(value)); return true; }
//         return TableViewCell::setOutlet(name, value);
//     }
// and answers false for a name it does not know; setProperty works the same way with text.

#include <memory>
#include <string>
#include <string_view>

namespace ui {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    // The name the class is registered under, else its C++ name without namespace.
    std::string className() const;

    // False when the class has no outlet, property or nested object of that kind.
    virtual bool setOutlet(std::string_view name, Object* value);
    virtual bool setProperty(std::string_view name, std::string_view value);
    virtual bool addChild(const std::shared_ptr<Object>& child);

    virtual std::string description() const;
};

// The object as a shared T; nullptr when it is none, not a T, or not held by a shared_ptr.
template <class T>
std::shared_ptr<T> ObjectCast(Object* object) {
    if (!object) return nullptr;
    return std::dynamic_pointer_cast<T>(object->weak_from_this().lock());
}

}  // namespace ui
