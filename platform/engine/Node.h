#pragma once
// The scene graph's node: position, anchor point, scale, visibility, z-order, tag and
// children. Children are drawn by ascending z, children of equal z in the order they were
// added; those with negative z before the node itself. Coordinates are engine points,
// origin at the lower left, y up; a position is relative to the parent's lower-left corner.
//
// A node's timers and actions wait until it is on stage (running) and stop when it leaves;
// clean-up drops them; destroying a node cancels them.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AffineTransform.h"
#include "platform/ui/Geometry.h"

namespace ui {
class Touch;
}

namespace engine {

class Action;
class Renderer;

inline constexpr int kNodeTagInvalid = -1;

class Node : public std::enable_shared_from_this<Node> {
public:
    // A new node of class T set up by its init(); nullptr when init() fails.
    template <class T = Node>
    static std::shared_ptr<T> node() {
        auto n = std::make_shared<T>();
        return n->init() ? n : nullptr;
    }

    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    virtual bool init() { return true; }

    ui::Point position() const { return position_; }
    void setPosition(ui::Point p) { position_ = p; }
    // The anchor as fractions of the content size.
    ui::Point anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(ui::Point p) { anchorPoint_ = p; }
    ui::Point anchorPointInPoints() const {
        return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
    }
    // Unscaled size in points.
    ui::Size contentSize() const { return contentSize_; }
    virtual void setContentSize(ui::Size size) { contentSize_ = size; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    bool visible() const { return visible_; }
    void setVisible(bool v);
    int zOrder() const { return zOrder_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Layers and scenes stand with their lower-left corner at their position, whatever
    // their anchor point.
    bool ignoresAnchorPointForPosition() const { return ignoreAnchorForPosition_; }
    void setIgnoresAnchorPointForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }
    // Window-sized, anchored at its centre, standing with its lower-left corner at its
    // position (scenes and layers).
    void fitToWindow();

    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    // False when the child is refused (missing, itself, or already has a parent). With no
    // tag the child keeps its own.
    virtual bool addChild(std::shared_ptr<Node> child, int z = 0, int tag = kNodeTagInvalid);
    std::shared_ptr<Node> getChildByTag(int tag) const;
    // The first child with the tag, as a T; nullptr when there is none or it is no T.
    template <class T>
    std::shared_ptr<T> getChildByTag(int tag) const {
        return std::dynamic_pointer_cast<T>(getChildByTag(tag));
    }
    void removeChild(Node* child, bool cleanup);
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParentAndCleanup(bool cleanup);

    bool isRunning() const { return running_; }
    // Entering and leaving the stage, children included. The children are those of when
    // the walk began: one added meanwhile has entered as it was added, one removed meanwhile
    // has left as it was removed.
    virtual void onEnter();
    virtual void onExit();
    // Drops every timer and action of this node and its children.
    virtual void cleanup();

    // A timer under a key; see Scheduler.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();
    // A per-frame update; see Scheduler.
    void scheduleUpdateWithPriority(std::function<void(float)> callback, int priority);
    void unscheduleUpdate();

    void runAction(std::shared_ptr<Action> action);
    void stopAllActions();
    std::size_t numberOfRunningActions() const;

    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    ui::Point convertToNodeSpace(ui::Point world) const;
    // In node space, minus the anchor point.
    ui::Point convertToNodeSpaceAR(ui::Point world) const;
    // The touch's location in the engine's view, in engine coordinates, in node space minus
    // the anchor point.
    ui::Point convertTouchToNodeSpaceAR(const ui::Touch* touch) const;

    // Draws this node and its children; parentToWorld places the parent in the target.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // The node's own drawing; nothing for a plain node.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // The index of the first child with z >= 0: those before it are drawn before the node.
    std::size_t firstNonNegativeChild() const;

private:
    void insertChild(std::shared_ptr<Node> child, int z);
    // The children still held when each one's turn comes.
    template <class F>
    void forEachChildOfNow(F&& f);
    void detachChild(Node* child, bool cleanup);
    void renumberChildren(std::size_t from);
    void visitChildren(Renderer& renderer, const AffineTransform& world, std::size_t from, std::size_t to);

    ui::Point position_;
    ui::Point anchorPoint_;
    ui::Size contentSize_;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    bool visible_ = true;
    bool running_ = false;
    bool ignoreAnchorForPosition_ = false;
    int zOrder_ = 0;
    int tag_ = kNodeTagInvalid;
    Node* parent_ = nullptr;
    std::size_t indexInParent_ = 0;
    std::vector<std::shared_ptr<Node>> children_;
    // The children's visibility by index: the walk passes hidden ones without reading them.
    std::vector<bool> childVisible_;
};

}  // namespace engine
