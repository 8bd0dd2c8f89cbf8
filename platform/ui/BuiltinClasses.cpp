#include "platform/ui/BuiltinClasses.h"

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

namespace ui {

void RegisterBuiltinClasses() {
    ClassRegistry::add<View>("View");
    ClassRegistry::add<Window>("Window");
    ClassRegistry::add<ViewController>("ViewController");
}

}  // namespace ui
