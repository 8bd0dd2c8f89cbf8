/*
 * Gives each object a class name and the default answers to layout calls. The name comes from
 * ClassRegistry for the dynamic type, or else from the C++ type name. The setters return false, so
 * an override that passes unknown names up ends here.
 */
#include "platform/ui/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/ui/ClassRegistry.h"

namespace ui {

namespace {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : type.name();
    // The demangled name is malloc'd, and free accepts null.
    std::free(raw);
    const auto colon = name.rfind("::");
    // Skips both colons: "ui::Label" gives "Label".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

std::string Object::className() const {
    const std::type_info& type = typeid(*this);
    if (auto name = ClassRegistry::nameOf(type)) return *name;
    return DemangledName(type);
}

bool Object::setOutlet(std::string_view, Object*) { return false; }

bool Object::setProperty(std::string_view, std::string_view) { return false; }

bool Object::addChild(const std::shared_ptr<Object>&) { return false; }

std::string Object::description() const {
    std::string text = className();
    text.insert(text.begin(), '<');
    text += '>';
    return text;
}

}  // namespace ui
