/*
 * Polls the shared count of notes, which the note sprites lower as they finish, and leaves for the
 * chooser when none remain.
 */
#include "play/GameScoreLayer.h"

#include "play/ChooserReturn.h"
#include "platform/foundation/Log.h"
#include "state/GameState.h"

namespace {
const std::string kCheckKey = "playScoreScale";
}

bool GameScoreLayer::init() {
    if (!Layer::init()) return false;
    schedule([this](float dt) { playScoreScale(dt); }, 1.0f, kCheckKey);
    return true;
}

void GameScoreLayer::returnMelodySelectScene() { ReturnToChooser(); }

void GameScoreLayer::playScoreScale(float) {
    foundation::Log("num = %d", TOTAL_NOTE_NUMBERS);
    if (TOTAL_NOTE_NUMBERS < 1) {
        // Ends the check, so it doesn't ask again a second later.
        unschedule(kCheckKey);
        returnMelodySelectScene();
    }
}
