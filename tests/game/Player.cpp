/*
 * Plays the launched game through mouse events on the headless driver, and reads what it shows
 * from the director's views and scene and from the game's globals. Taps and waits all go through
 * step(), which moves the driver and elapsed_ on together, so time limits count game time and not
 * wall time. The chooser and the play layer are looked up afresh on each call, because each comes
 * and goes as the game switches screens. A melody is usually played by chooseMelody, some frames
 * of waiting and then playToEnd.
 */
#include "tests/game/Player.h"

#include <array>

#include "state/GameState.h"
#include "play/PianoGameScene.h"
#include "select/MelodySelectViewController.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineView.h"
#include "platform/engine/Scene.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

namespace gametest {

namespace {

engine::Director* director() { return engine::Director::sharedDirector(); }

ui::Point centreOf(const ui::View& view) {
    const ui::Rect r = view.rectInWindow();
    return {r.origin.x + r.size.width / 2.0f, r.origin.y + r.size.height / 2.0f};
}

bool isBlackKey(int key) { return key == 1 || key == 3 || key == 6 || key == 8 || key == 10 || key == 13; }

// At a width of 480 the upper C sharp is centred on 480, the edge itself, so key 13 is tapped at
// 475.
float keyX(int key) {
    const std::array<float, 14> x = {note_C, note_C1, note_D, note_D1, note_E, note_F, note_F1,
                                     note_G, note_G1, note_A, note_A1, note_B, note_CH, note_CH1};
    // The upper C sharp is half off the right edge.
    return key == 13 ? x[13] - 5.0f : x[static_cast<std::size_t>(key)];
}

}  // namespace

MelodySelectViewController* Player::chooser() const {
    const auto& engineView = director()->openGLView();
    if (!engineView) return nullptr;
    for (const auto& view : engineView->subviews()) {
        if (auto* controller = dynamic_cast<MelodySelectViewController*>(view->viewController())) {
            // A hidden chooser counts as none, even while its view is still among the subviews.
            if (!view->isHidden()) return controller;
        }
    }
    return nullptr;
}

PianoGameScene* Player::playLayer() const {
    const auto& scene = director()->runningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->children()) {
        if (auto* layer = dynamic_cast<PianoGameScene*>(child.get())) return layer;
    }
    return nullptr;
}

std::vector<std::pair<int, int>> Player::melodyRows() const {
    std::vector<std::pair<int, int>> rows;
    MelodySelectViewController* c = chooser();
    if (!c) return rows;
    const auto& table = c->melodyTab();
    for (int s = 0; s < table->numberOfSections(); ++s) {
        for (int r = 0; r < table->numberOfRowsInSection(s); ++r) rows.emplace_back(s, r);
    }
    return rows;
}

bool Player::chooseCategory(int category) {
    MelodySelectViewController* c = chooser();
    if (!c) return false;
    const auto cell = c->classTab()->cellForRowAtIndexPath({0, category});
    if (!cell) return false;
    const ui::Point point = centreOf(*cell);
    tapAt(point.x, point.y);
    return true;
}

bool Player::chooseMelody(int category, int section, int row) {
    if (!chooseCategory(category)) return false;
    const auto& table = chooser()->melodyTab();
    table->scrollToSection(section);
    // One frame after the scroll, so that the table can settle before the row's cell is looked up
    // and its centre taken.
    step(1.0 / 60.0);
    const auto cell = table->cellForRowAtIndexPath({section, row});
    if (!cell) return false;
    const ui::Point point = centreOf(*cell);
    tapAt(point.x, point.y);
    return true;
}

void Player::tapKey(int key) {
    // Engine heights count from the bottom and window heights from the top. With the keyboard's
    // top at 160 on a 320 high screen, a black key is tapped at 320 - 155 = 165, and a white one
    // at 320 - 5 = 315, below the black keys.
    const float engineY = isBlackKey(key) ? background_base_position - 5.0f : 5.0f;
    tapAt(keyX(key), screen_height - engineY);
}

void Player::tapPauseIcon() { tapAt(5.0f, 5.0f); }

void Player::touchAnywhere(std::mt19937& random) {
    const auto point = [&random] {
        while (true) {
            const ui::Point p{std::uniform_real_distribution<float>(0.0f, screen_width)(random),
                              std::uniform_real_distribution<float>(0.0f, screen_height)(random)};
            // Draws again only when both coordinates are within 40, the corner where tapPauseIcon
            // taps.
            if (p.x > 40.0f || p.y > 40.0f) return p;
        }
    };
    const ui::Point from = point();
    game_.driver().mouseDown(from);
    step(1.0 / 60.0);
    if (std::bernoulli_distribution(0.5)(random)) {
        game_.driver().mouseMove(point());
        step(1.0 / 60.0);
    }
    game_.driver().mouseUp(point());
    step(1.0 / 60.0);
}

Player::Outcome Player::playToEnd(double seconds, double stepSeconds, const std::function<void()>& between) {
    Outcome outcome;
    const double end = elapsed_ + seconds;
    double countAtZero = -1.0;
    while (elapsed_ < end) {
        // A tap takes two frames, so time moves on in this branch too and the loop ends even if
        // the halt persists. A halt that needs several taps is counted once for each.
        if (GAME_PAUSE) {
            tapKey(CURRENT_NOTE_KEY);
            ++outcome.halts;
        } else {
            step(stepSeconds);
            if (between) between();
        }
        // Noted only the first time the count is at 0; -1 stands for not yet.
        if (TOTAL_NOTE_NUMBERS <= 0 && countAtZero < 0.0) countAtZero = elapsed_;
        if (chooser() && !playLayer()) {
            outcome.finished = true;
            if (countAtZero >= 0.0) outcome.secondsToEnd = elapsed_ - countAtZero;
            break;
        }
    }
    return outcome;
}

// Runs whole steps, so 0.5 seconds in steps of 0.15 takes four and lasts 0.6. The 1e-9 keeps
// rounding in the sum of many steps from adding one more frame.
void Player::wait(double seconds, double stepSeconds) {
    const double end = elapsed_ + seconds;
    while (elapsed_ + 1e-9 < end) step(stepSeconds);
}

void Player::step(double seconds) {
    game_.driver().step(seconds);
    elapsed_ += seconds;
}

// Press and release each get a frame of their own, so the game runs between them.
void Player::tapAt(float x, float y) {
    game_.driver().mouseDown({x, y});
    step(1.0 / 60.0);
    game_.driver().mouseUp({x, y});
    step(1.0 / 60.0);
}

}  // namespace gametest
