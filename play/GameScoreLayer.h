#pragma once
// The progress layer: draws nothing; once a second it logs the count of notes still to come
// and, once that count is 0 or less, returns to the chooser.

#include "platform/engine/Layer.h"

class GameScoreLayer : public engine::Layer {
public:
    bool init() override;
    void returnMelodySelectScene();
    void playScoreScale(float dt);
};
