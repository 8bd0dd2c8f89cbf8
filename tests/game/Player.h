#pragma once
// Plays the launched game as a player would, through taps on what the screen shows: rows of
// the chooser, the keys of the current note, the pause icon.

#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "tests/app/LaunchedGame.h"

class MelodySelectViewController;
class PianoGameScene;

namespace gametest {

class Player {
public:
    explicit Player(LaunchedGame& game) : game_(game) {}

    // The chooser while its view shows over the engine's view, else nullptr.
    MelodySelectViewController* chooser() const;
    // The play layer of the running scene, else nullptr.
    PianoGameScene* playLayer() const;

    // Taps the category's row; false when it is not on screen.
    bool chooseCategory(int category);
    // Taps the category's row, then the melody's row (scrolled into sight); false when either
    // is not on screen.
    bool chooseMelody(int category, int section, int row);
    // The melodies of the category shown, as (section, row) places.
    std::vector<std::pair<int, int>> melodyRows() const;

    // Taps the key of a key index (0 to 13).
    void tapKey(int key);
    void tapPauseIcon();
    // A tap or a drag between random points of the screen away from the pause icon.
    void touchAnywhere(std::mt19937& random);

    struct Outcome {
        int halts = 0;       // halts answered by a tap on the current note's key
        double secondsToEnd = -1.0;  // from the count reaching 0 to the chooser showing
        bool finished = false;       // back at the chooser within the time given
    };
    // Steps the game, answering each halt, until the chooser is back or `seconds` have passed;
    // `between` runs after each step.
    Outcome playToEnd(double seconds, double step = 1.0 / 60.0, const std::function<void()>& between = {});

    // Steps the game by `seconds` of frames.
    void wait(double seconds, double step = 1.0 / 60.0);
    double now() const { return elapsed_; }

private:
    void step(double seconds);
    void tapAt(float x, float y);

    LaunchedGame& game_;
    double elapsed_ = 0.0;
};

}  // namespace gametest
