#pragma once
// Classes by name: ApplicationMain makes the delegate from its class name and the layout
// loader makes every object of a layout from its class.
//
// The ui classes are registered by the library itself. A game class is registered by a call
//     ui::ClassRegistry::add<MelodyCell>("MelodyCell");
// made before it is needed (the game's main does it). Static registrar objects are avoided on
// purpose: a static library drops object files that nothing references, and their registrars
// with them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/ui/Object.h"

namespace ui {

class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Object>()>;

    static void registerClass(const std::string& name, std::type_index type, Factory factory);

    template <class T>
    static void add(const std::string& name) {
        registerClass(name, typeid(T), [] { return std::make_shared<T>(); });
    }

    // A new object of the class; nullptr when no class has that name.
    static std::shared_ptr<Object> create(std::string_view name);

    static bool contains(std::string_view name);
    static std::optional<std::string> nameOf(std::type_index type);
};

}  // namespace ui
