#pragma once
// The application delegate: the launch (window, director, engine view, root view controller,
// shared game state, first scene) and the life-cycle events forwarded to the director.

#include <memory>

#include "platform/ui/ApplicationDelegate.h"
#include "platform/ui/Window.h"

class RootViewController;

class AppDelegate : public ui::ApplicationDelegate {
public:
    // Ends the director.
    ~AppDelegate() override;

    // Sets the two sample-name lists of the shared game state, logs "N.caf" for each
    // name of the first list and preloads all 24 samples into the sound-effect engine.
    void loadingSounds();
    // Preloads the samples, then gives the shared game state its start values from the
    // director's window size: the key grid and key positions, the modes, flags and counters.
    void getNoteXposition();

    void applicationDidFinishLaunching(ui::Application* application) override;
    void applicationWillResignActive(ui::Application* application) override;
    void applicationDidBecomeActive(ui::Application* application) override;
    void applicationDidReceiveMemoryWarning(ui::Application* application) override;
    void applicationDidEnterBackground(ui::Application* application) override;
    void applicationWillEnterForeground(ui::Application* application) override;
    // Detaches the engine's view, lets go of the controller and the window, ends the director.
    void applicationWillTerminate(ui::Application* application) override;
    void applicationSignificantTimeChange(ui::Application* application) override;

    const std::shared_ptr<ui::Window>& window() const { return window_; }
    void setWindow(std::shared_ptr<ui::Window> window) { window_ = std::move(window); }

private:
    std::shared_ptr<ui::Window> window_;
    std::shared_ptr<RootViewController> viewController_;
};
