/*
 * Both actions record the target's value in startWithTarget() and work out each step from that
 * record, not from the current value. Steps therefore gather no rounding error, but a scale or
 * colour set by other code meanwhile is overwritten at the next step.
 */
#include "platform/engine/IntervalActions.h"

#include <algorithm>

#include "platform/engine/Sprite.h"

namespace engine {

std::shared_ptr<ScaleBy> ScaleBy::actionWithDuration(float duration, float scale) {
    return std::make_shared<ScaleBy>(duration, scale, scale);
}

std::shared_ptr<ScaleBy> ScaleBy::actionWithDuration(float duration, float scaleX, float scaleY) {
    return std::make_shared<ScaleBy>(duration, scaleX, scaleY);
}

ScaleBy::ScaleBy(float duration, float scaleX, float scaleY)
    : IntervalAction(duration), factorX_(scaleX), factorY_(scaleY) {}

void ScaleBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
    // A scale of 2 with factor 3 gives a delta of 4: 4 at t = 0.5, 6 at t = 1. Starting again from
    // 6 would lead to 18.
    deltaX_ = startX_ * factorX_ - startX_;
    deltaY_ = startY_ * factorY_ - startY_;
}

void ScaleBy::update(float t) {
    target()->setScaleX(startX_ + deltaX_ * t);
    target()->setScaleY(startY_ + deltaY_ * t);
}

std::shared_ptr<TintBy> TintBy::actionWithDuration(float duration, std::int16_t deltaRed,
                                                   std::int16_t deltaGreen, std::int16_t deltaBlue) {
    return std::make_shared<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

TintBy::TintBy(float duration, std::int16_t deltaRed, std::int16_t deltaGreen, std::int16_t deltaBlue)
    : IntervalAction(duration), deltaR_(deltaRed), deltaG_(deltaGreen), deltaB_(deltaBlue) {}

void TintBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Looked up anew at each start, so an action reused on a node that is no sprite does not keep
    // the earlier one.
    sprite_ = dynamic_cast<Sprite*>(target);
    if (sprite_) start_ = sprite_->color();
}

namespace {
std::uint8_t component(std::uint8_t start, std::int16_t delta, float t) {
    // Worked out as an int, so the clamp acts before the narrowing: 200 + 100 at t = 1 stops at
    // 255 instead of wrapping to 44.
    const int value = static_cast<int>(static_cast<float>(start) + static_cast<float>(delta) * t);
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}
}  // namespace

Color3B TintBy::colorAt(Color3B start, std::int16_t dr, std::int16_t dg, std::int16_t db, float t) {
    return {component(start.r, dr, t), component(start.g, dg, t), component(start.b, db, t)};
}

void TintBy::update(float t) {
    if (sprite_) sprite_->setColor(colorAt(start_, deltaR_, deltaG_, deltaB_, t));
}

}  // namespace engine
