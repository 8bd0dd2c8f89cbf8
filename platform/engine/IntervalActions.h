#pragma once
// Scale-by and tint-by: timed changes relative to the target's values when the action starts.

#include <cstdint>
#include <memory>

#include "platform/engine/Action.h"
#include "platform/engine/Color.h"

namespace engine {

class Sprite;

// Multiplies the target's scale X and Y by a factor over the duration.
class ScaleBy : public IntervalAction {
public:
    static std::shared_ptr<ScaleBy> actionWithDuration(float duration, float scale);
    static std::shared_ptr<ScaleBy> actionWithDuration(float duration, float scaleX, float scaleY);

    ScaleBy(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;

protected:
    void update(float t) override;

private:
    float factorX_, factorY_;
    float startX_ = 1.0f, startY_ = 1.0f;
    float deltaX_ = 0.0f, deltaY_ = 0.0f;
};

// Adds signed deltas to the target's three-byte colour over the duration: each component is
// start + delta x t, truncated to a byte; exactly start + delta at the end. The target must
// be a sprite; on any other node it does nothing.
class TintBy : public IntervalAction {
public:
    static std::shared_ptr<TintBy> actionWithDuration(float duration, std::int16_t deltaRed,
                                                      std::int16_t deltaGreen, std::int16_t deltaBlue);

    TintBy(float duration, std::int16_t deltaRed, std::int16_t deltaGreen, std::int16_t deltaBlue);

    void startWithTarget(Node* target) override;

    // The colour at t from a start colour (the arithmetic of one step).
    static Color3B colorAt(Color3B start, std::int16_t dr, std::int16_t dg, std::int16_t db, float t);

protected:
    void update(float t) override;

private:
    std::int16_t deltaR_, deltaG_, deltaB_;
    // The target, when it is a sprite.
    Sprite* sprite_ = nullptr;
    Color3B start_;
};

}  // namespace engine
