/*
 * Fills the two shared lists of sample names and preloads one sound effect for each entry, logging
 * the file names of the first list only.
 */
#include "app/AppDelegate.h"

#include "state/GameState.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/sound/SoundEngine.h"

void AppDelegate::loadingSounds() {
    note_sounds_array_ID1 = kNoteSoundNames1;
    note_sounds_array_ID2 = kNoteSoundNames2;

    for (const std::string& name : note_sounds_array_ID1) {
        foundation::Log("%@.caf", name);
        // The lists hold names without the extension: "64" would be loaded as "64.caf".
        sound::SoundEngine::shared().preloadEffect(foundation::StringWithFormat("%@.caf", name));
    }
    for (const std::string& name : note_sounds_array_ID2)
        sound::SoundEngine::shared().preloadEffect(foundation::StringWithFormat("%@.caf", name));
}
