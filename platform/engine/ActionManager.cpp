/*
 * Keeps the started actions in one list and steps them once a frame. Removal only marks entries as
 * dead, and compact erases them, but not during update, so the loop's indexes stay valid when a
 * step removes actions. Targets are plain pointers: a node's actions must be removed before the
 * node goes away.
 */
#include "platform/engine/ActionManager.h"

#include <algorithm>

#include "platform/engine/Action.h"
#include "platform/engine/Node.h"

namespace engine {

void ActionManager::addAction(std::shared_ptr<Action> action, Node* target) {
    if (!action || !target) return;
    action->startWithTarget(target);
    entries_.push_back({target, std::move(action)});
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (auto& e : entries_) {
        if (e.target == target) e.alive = false;
    }
    compact();
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [target](const Entry& e) { return e.alive && e.target == target; });
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Actions added by a step land beyond this count and get their first step in the next update.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The action stays alive through its own step even if the step removes it.
        std::shared_ptr<Action> action = entries_[i].action;
        // The alive test comes first so that a removed entry's target, which may be gone, is not
        // touched. An off-stage node's action keeps its place and elapsed time.
        if (!entries_[i].alive || !entries_[i].target->isRunning()) continue;
        action->step(dt);
        if (entries_[i].alive && action->isDone()) {
            action->stop();
            entries_[i].alive = false;
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    if (updating_) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

}  // namespace engine
