/*
 * Keeps two maps, from name to factory and from C++ type to name. Registration writes to Storage
 * directly, while lookups go through TheRegistry, which enters the ui classes before the first
 * one.
 */
#include "platform/ui/ClassRegistry.h"

#include <map>

#include "platform/ui/BuiltinClasses.h"

namespace ui {

namespace {

struct Registry {
    std::map<std::string, ClassRegistry::Factory, std::less<>> factories;
    std::map<std::type_index, std::string> names;
};

Registry& Storage() {
    static Registry* registry = new Registry;
    return *registry;
}

// The storage with the ui classes in it.
Registry& TheRegistry() {
    // This calls back into registerClass, which must therefore use Storage: going through
    // TheRegistry would re-enter the initialisation of this static.
    static const bool registered = (RegisterBuiltinClasses(), true);
    (void)registered;
    return Storage();
}

}  // namespace

void ClassRegistry::registerClass(const std::string& name, std::type_index type, Factory factory) {
    Registry& r = Storage();
    // Registering a name again replaces its factory, whereas emplace below keeps the first name
    // given to a type.
    r.factories[name] = std::move(factory);
    r.names.emplace(type, name);
}

std::shared_ptr<Object> ClassRegistry::create(std::string_view name) {
    Registry& r = TheRegistry();
    const auto it = r.factories.find(name);
    return it == r.factories.end() ? nullptr : it->second();
}

bool ClassRegistry::contains(std::string_view name) {
    Registry& r = TheRegistry();
    return r.factories.find(name) != r.factories.end();
}

std::optional<std::string> ClassRegistry::nameOf(std::type_index type) {
    Registry& r = TheRegistry();
    const auto it = r.names.find(type);
    if (it == r.names.end()) return std::nullopt;
    return it->second;
}

}  // namespace ui
