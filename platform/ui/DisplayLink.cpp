/*
 * Counts refreshes and runs the callback when the count reaches frameInterval_.
 */
#include "platform/ui/DisplayLink.h"

#include "platform/ui/RunLoop.h"

namespace ui {

std::shared_ptr<DisplayLink> DisplayLink::displayLinkWithCallback(Callback callback) {
    if (!RunLoop::main().displayRefreshAvailable()) return nullptr;
    return std::make_shared<DisplayLink>(std::move(callback));
}

DisplayLink::DisplayLink(Callback callback) : callback_(std::move(callback)) {}

void DisplayLink::addToRunLoop() {
    if (auto self = weak_from_this().lock()) RunLoop::main().addDisplayLink(std::move(self));
}

void DisplayLink::refresh(double now) {
    if (!valid_ || paused_) return;
    // With an interval of 2, the first refresh returns here and the second fires. Paused refreshes
    // are not counted.
    if (++refreshes_ < frameInterval_) return;
    refreshes_ = 0;
    timestamp_ = now;
    // Keeps the link alive should the callback drop the last other reference to it.
    const auto keep = weak_from_this().lock();
    if (callback_) callback_(*this);
}

}  // namespace ui
