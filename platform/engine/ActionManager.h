#pragma once
// Runs the timed actions of every node, in the order they were started; a node's actions run
// only while the node is on stage.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    // Starts the action on the target at once (it takes its start values now).
    void addAction(std::shared_ptr<Action> action, Node* target);
    void removeAllActionsFromTarget(const Node* target);
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;

    // One frame: every running action steps once; finished ones stop and go.
    void update(float dt);

private:
    struct Entry {
        Node* target;
        std::shared_ptr<Action> action;
        bool alive = true;
    };
    void compact();

    std::vector<Entry> entries_;
    bool updating_ = false;
};

}  // namespace engine
