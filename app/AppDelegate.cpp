#include "app/AppDelegate.h"

#include "app/GameState.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/sound/SoundEngine.h"

void AppDelegate::loadingSounds() {
    note_sounds_array_ID1 = {"36", "40", "44", "48", "52", "56", "84", "88", "92", "96", "100", "104"};
    note_sounds_array_ID2 = {"60", "62", "64", "66", "68", "70", "72", "74", "76", "78", "80", "82"};

    for (const std::string& name : note_sounds_array_ID1) {
        foundation::Log("%@.caf", name);
        sound::SoundEngine::shared().preloadEffect(foundation::StringWithFormat("%@.caf", name));
    }
    for (const std::string& name : note_sounds_array_ID2)
        sound::SoundEngine::shared().preloadEffect(foundation::StringWithFormat("%@.caf", name));
}
