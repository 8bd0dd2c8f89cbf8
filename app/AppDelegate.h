#pragma once
// The application delegate. For now it holds only the preloading of the note samples; the
// launch and the life cycle join it later.

class AppDelegate {
public:
    // Sets the two sample-name lists of the shared game state, logs "N.caf" for each
    // name of the first list and preloads all 24 samples into the sound-effect engine.
    void loadingSounds();
};
