/*
 * Enters the library's classes in the registry through ClassRegistry::add, whose factory needs a
 * default constructor. The strings are the keys that ClassRegistry::create looks up, so a class
 * left out or renamed here can no longer be made by its present name.
 */
#include "platform/ui/BuiltinClasses.h"

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

namespace ui {

void RegisterBuiltinClasses() {
    ClassRegistry::add<View>("View");
    ClassRegistry::add<Window>("Window");
    ClassRegistry::add<ViewController>("ViewController");
    ClassRegistry::add<Label>("Label");
    ClassRegistry::add<ImageView>("ImageView");
    ClassRegistry::add<TableView>("TableView");
    ClassRegistry::add<TableViewCell>("TableViewCell");
    ClassRegistry::add<NavigationBar>("NavigationBar");
    ClassRegistry::add<NavigationItem>("NavigationItem");
}

}  // namespace ui
