/*
 * Keeps the tree of nodes, its life on stage and its drawing order. A parent owns its children
 * through shared pointers, while parent_ is a bare pointer back that has to be cleared whenever
 * the link ends. children_ is sorted by z, childVisible_ mirrors it entry for entry, and each
 * child's indexInParent_ names its place in both, so the three must change together. Timers and
 * actions live in the director's scheduler and action manager under the node's address; entering
 * and leaving the stage resumes and pauses the timers, and cleanup() removes both.
 */
#include "platform/engine/Node.h"

#include <algorithm>

#include "platform/engine/Action.h"
#include "platform/engine/ActionManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineView.h"
#include "platform/engine/Scheduler.h"
#include "platform/foundation/DebugCheck.h"
#include "platform/ui/Touch.h"

namespace engine {

Node::~Node() {
    Director* director = Director::sharedDirector();
    // Both managers know the node by its address, so nothing may stay registered once it is gone.
    director->scheduler().unscheduleAllForTarget(this);
    director->actionManager().removeAllActionsFromTarget(this);
    // A child held elsewhere outlives this node and would otherwise point back to freed memory.
    for (auto& child : children_) child->parent_ = nullptr;
}

void Node::setVisible(bool v) {
    visible_ = v;
    // The parent's mirror must follow, since visitChildren() reads it instead of the child.
    if (parent_) parent_->childVisible_[indexInParent_] = v;
}

void Node::fitToWindow() {
    // Placed by its lower-left corner yet scaled about its centre. The size is read once; a later
    // change of the window size does not reach the node.
    setIgnoresAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::sharedDirector()->winSize());
}

bool Node::addChild(std::shared_ptr<Node> child, int z, int tag) {
    if (!child) return false;  // one that failed to load
    if (!DEBUG_CHECK(!child->parent_ && child.get() != this, "a child added twice, or to itself")) return false;
    if (tag != kNodeTagInvalid) child->tag_ = tag;
    insertChild(child, z);
    // Called once the child is in the list, so its onEnter() can already use its parent. Under a
    // parent off stage it waits for the parent's own onEnter().
    if (running_) child->onEnter();
    return true;
}

void Node::insertChild(std::shared_ptr<Node> child, int z) {
    child->zOrder_ = z;
    child->parent_ = this;
    // Goes behind the last child of equal z, so equals draw in the order they were added: adding z
    // 0 to -1, 0, 0, 2 gives index 3.
    auto at = std::upper_bound(children_.begin(), children_.end(), z,
                               [](int value, const std::shared_ptr<Node>& c) { return value < c->zOrder_; });
    const std::size_t index = at - children_.begin();
    // Done before the move below, which leaves child empty.
    childVisible_.insert(childVisible_.begin() + index, child->visible_);
    children_.insert(at, std::move(child));
    renumberChildren(index);
}

// Children before `from` have not moved and keep their numbers.
void Node::renumberChildren(std::size_t from) {
    for (std::size_t i = from; i < children_.size(); ++i) children_[i]->indexInParent_ = i;
}

std::shared_ptr<Node> Node::getChildByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parent_ == this) detachChild(child, cleanup);
}

// Taken from the back, so no other child has to shift. The list is looked at afresh each time,
// since an exit may itself add or remove children.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back().get(), cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent may hold the last reference, so the node may be destroyed when this returns.
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Kept alive until it has left the stage and this list.
    const std::shared_ptr<Node> keep = children_[child->indexInParent_];
    if (child->running_) child->onExit();
    // Without clean-up the timers stay registered but paused by onExit(), and go on if the node is
    // added to a running parent again.
    if (cleanup) child->cleanup();
    if (child->parent_ != this) return;  // it left from inside its own exit or clean-up
    // Its place may have moved meanwhile.
    const std::size_t index = child->indexInParent_;
    child->parent_ = nullptr;
    children_.erase(children_.begin() + index);
    childVisible_.erase(childVisible_.begin() + index);
    renumberChildren(index);
}

// Works on a copy because f may add or remove children, which would upset a walk over children_
// itself. The copy keeps each child alive, and the parent check skips those that left meanwhile.
// Children added during the walk are not visited.
template <class F>
void Node::forEachChildOfNow(F&& f) {
    const std::vector<std::shared_ptr<Node>> snapshot = children_;
    for (const auto& child : snapshot) {
        if (child->parent_ == this) f(*child);
    }
}

void Node::onEnter() {
    // Set before the walk, so a child added during it is entered by addChild() at once. For the
    // same reason the walk skips children already running.
    running_ = true;
    Director::sharedDirector()->scheduler().resumeTarget(this);
    forEachChildOfNow([](Node& child) {
        if (!child.running_) child.onEnter();
    });
}

void Node::onExit() {
    // Cleared first, so a child added during the exit is not put on stage.
    running_ = false;
    Director::sharedDirector()->scheduler().pauseTarget(this);
    forEachChildOfNow([](Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    forEachChildOfNow([](Node& child) { child.cleanup(); });
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    // The last argument is the paused flag: a timer set up off stage waits until onEnter() resumes
    // the node.
    Director::sharedDirector()->scheduler().schedule(this, key, std::move(callback), interval, !running_);
}

void Node::unschedule(const std::string& key) { Director::sharedDirector()->scheduler().unschedule(this, key); }

void Node::unscheduleAllSelectors() { Director::sharedDirector()->scheduler().unscheduleAllForTarget(this); }

void Node::scheduleUpdateWithPriority(std::function<void(float)> callback, int priority) {
    Director::sharedDirector()->scheduler().scheduleUpdate(this, priority, std::move(callback), !running_);
}

void Node::unscheduleUpdate() { Director::sharedDirector()->scheduler().unscheduleUpdate(this); }

void Node::runAction(std::shared_ptr<Action> action) {
    Director::sharedDirector()->actionManager().addAction(std::move(action), this);
}

void Node::stopAllActions() { Director::sharedDirector()->actionManager().removeAllActionsFromTarget(this); }

std::size_t Node::numberOfRunningActions() const {
    return Director::sharedDirector()->actionManager().numberOfRunningActionsInTarget(this);
}

AffineTransform Node::nodeToParentTransform() const {
    const ui::Point anchor = anchorPointInPoints();
    // Scaled about the anchor point; placed by the anchor, or by the lower-left corner.
    ui::Point origin = position_;
    if (ignoreAnchorForPosition_) origin = {origin.x + anchor.x, origin.y + anchor.y};
    // Chosen so that the anchor lands on origin. With scale 2, an anchor at (50, 25) and position
    // (200, 100), the offset is (100, 50), and the anchor maps to 2 x 50 + 100 = 200 and 2 x 25 +
    // 50 = 100. When the anchor is ignored for placing, origin is (250, 125) and the offset (150,
    // 75).
    return {scaleX_, 0.0f, 0.0f, scaleY_, origin.x - scaleX_ * anchor.x, origin.y - scaleY_ * anchor.y};
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor is applied after what is gathered so far. With anchors at zero, x = 10 in a
    // parent at 100 with scale 2 ends at 10 x 2 + 100 = 120.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

ui::Point Node::convertToNodeSpace(ui::Point world) const { return nodeToWorldTransform().inverted().apply(world); }

ui::Point Node::convertToNodeSpaceAR(ui::Point world) const {
    const ui::Point p = convertToNodeSpace(world);
    const ui::Point anchor = anchorPointInPoints();
    return {p.x - anchor.x, p.y - anchor.y};
}

ui::Point Node::convertTouchToNodeSpaceAR(const ui::Touch* touch) const {
    // No touch gives (0, 0), the same answer as a touch exactly on the anchor.
    if (!touch) return {};
    Director* director = Director::sharedDirector();
    const ui::Point inView = touch->locationInView(director->openGLView().get());
    // The view counts y from the top and the engine from the bottom, so the flip comes before the
    // node's transform: in a window 480 high, y = 100 becomes 380.
    return convertToNodeSpaceAR(director->convertToGL(inView));
}

std::size_t Node::firstNonNegativeChild() const {
    // The binary search relies on the z order insertChild() keeps. For z of -2, -1, 0, 3 the
    // result is 2; with no negative z it is 0.
    return std::partition_point(children_.begin(), children_.end(),
                                [](const std::shared_ptr<Node>& c) { return c->zOrder_ < 0; }) -
           children_.begin();
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Hides the whole subtree. The check is needed although visitChildren() makes its own, because
    // the director visits the scene directly.
    if (!visible_) return;
    const AffineTransform world = parentToWorld.concat(nodeToParentTransform());
    // Children below the split draw behind this node, the rest in front of it. No copy of the list
    // is taken here, so drawing must not add or remove children.
    const std::size_t split = firstNonNegativeChild();
    visitChildren(renderer, world, 0, split);
    draw(renderer, world);
    visitChildren(renderer, world, split, children_.size());
}

void Node::visitChildren(Renderer& renderer, const AffineTransform& world, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        // Reading the flag from the parent's own array skips a hidden child without touching it.
        if (childVisible_[i]) children_[i]->visit(renderer, world);
    }
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace engine
