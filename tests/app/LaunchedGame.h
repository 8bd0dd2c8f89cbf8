#pragma once
// The whole game launched on the headless test driver with a recording sound engine in
// place; the shared game state, the director and the sound engine are put back when it goes.

#include <memory>

#include "app/AppDelegate.h"
#include "tests/support/RecordingEffectPlayer.h"
#include "tests/support/TestDriver.h"

namespace gametest {

class LaunchedGame {
public:
    // refresh: whether the loop's passes count as display refreshes.
    explicit LaunchedGame(bool refresh = false);
    ~LaunchedGame();
    LaunchedGame(const LaunchedGame&) = delete;
    LaunchedGame& operator=(const LaunchedGame&) = delete;

    ui::TestDriver& driver() { return driver_; }
    AppDelegate& delegate() { return *delegate_; }
    sound::testing::RecordingEffectPlayer& sound() { return *sound_; }

private:
    std::shared_ptr<sound::testing::RecordingEffectPlayer> sound_;
    ui::TestDriver driver_;
    std::shared_ptr<AppDelegate> delegate_;
};

}  // namespace gametest
