#pragma once
// What the application tells its delegate, each with the application. Made by class name
// (ClassRegistry.h) in ApplicationMain.

#include "platform/ui/Object.h"

namespace ui {

class Application;

class ApplicationDelegate : public Object {
public:
    virtual void applicationDidFinishLaunching(Application*) {}
    virtual void applicationWillResignActive(Application*) {}
    virtual void applicationDidBecomeActive(Application*) {}
    virtual void applicationDidReceiveMemoryWarning(Application*) {}
    virtual void applicationDidEnterBackground(Application*) {}
    virtual void applicationWillEnterForeground(Application*) {}
    virtual void applicationWillTerminate(Application*) {}
    virtual void applicationSignificantTimeChange(Application*) {}
};

}  // namespace ui
