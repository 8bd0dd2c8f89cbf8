/*
 * Registers AppDelegate by name, since ApplicationMain is given only that name as text.
 */
#include "app/AppDelegate.h"
#include "platform/ui/Application.h"
#include "platform/ui/ClassRegistry.h"

int main(int argc, char* argv[]) {
    ui::ClassRegistry::add<AppDelegate>("AppDelegate");
    return ui::ApplicationMain(argc, argv, nullptr, "AppDelegate");
}
