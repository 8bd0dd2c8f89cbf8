/*
 * Checks the node tree through what it can be seen to do: the order nodes draw in, who owns a
 * child, and which enter, exit and cleanup calls arrive. Two node subclasses do the watching. One
 * writes its name to a log owned by the test when it draws, the other counts its life-cycle calls
 * and runs a hook that may change the tree in the middle of a walk. The timer tests put a scene on
 * stage through the shared director and step it with the fixture's frame(), so their expected
 * counts depend on a first frame that merely starts a timer's clock.
 */
#include "platform/engine/Node.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "platform/engine/Director.h"
#include "platform/engine/IntervalActions.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/foundation/Log.h"

namespace {

using engine::Director;
using engine::Node;

// Records that it was drawn instead of painting. setup() has to come before the first visit,
// because draw() writes through log_, which is null until then and points to a vector that must
// outlive the node.
class Probe : public Node {
public:
    void setup(std::string name, std::vector<std::string>* log) {
        name_ = std::move(name);
        log_ = log;
    }
    void draw(engine::Renderer&, const engine::AffineTransform&) override { log_->push_back(name_); }

private:
    std::string name_;
    std::vector<std::string>* log_ = nullptr;
};

// Takes the log by reference and keeps its address, so probes made from one log write into a
// single sequence, and that sequence is the draw order.
std::shared_ptr<Probe> probe(const std::string& name, std::vector<std::string>& log) {
    auto p = Node::node<Probe>();
    p->setup(name, &log);
    return p;
}

using NodeTest = enginetest::EngineFixture;

// Siblings with an equal z keep the order they were added in: a before d at 80, c before e at -1.
// The root draws itself between its negative children and the rest, so its name comes third.
TEST_F(NodeTest, ChildrenDrawByZThenByOrderOfAddingNegativeZBeforeTheParent) {
    std::vector<std::string> log;
    auto root = probe("root", log);
    root->addChild(probe("a z80", log), 80);
    root->addChild(probe("b z0", log));
    root->addChild(probe("c z-1", log), -1);
    root->addChild(probe("d z80", log), 80);
    root->addChild(probe("e z-1", log), -1);
    root->addChild(probe("f z70", log), 70);
    auto hidden = probe("hidden", log);
    hidden->addChild(probe("child of hidden", log));
    // Hiding a node takes its whole subtree out of the walk, so neither "hidden" nor its visible
    // child may show up in the log.
    hidden->setVisible(false);
    root->addChild(hidden);
    engine::Renderer renderer(sdl());
    root->visit(renderer, engine::AffineTransform::identity());
    EXPECT_EQ(log, (std::vector<std::string>{"c z-1", "e z-1", "root", "b z0", "f z70", "a z80", "d z80"}));
}

TEST_F(NodeTest, AChildsVisibilityHoldsWhileSiblingsComeAndGoAndWhenItMovesToAnotherParent) {
    std::vector<std::string> log;
    engine::Renderer renderer(sdl());
    // Clears the shared log first and returns a copy, so a result holds the names from one visit
    // and stays valid after the next.
    auto drawn = [&](Node& node) {
        log.clear();
        node.visit(renderer, engine::AffineTransform::identity());
        return log;
    };
    auto root = Node::node();
    auto a = probe("a", log), b = probe("b", log), c = probe("c", log);
    root->addChild(a, 1);
    root->addChild(c, 1);
    // c is hidden while it is second in the list, then b goes in ahead and moves it to third. The
    // flag has to follow the node and not its position.
    c->setVisible(false);
    root->addChild(b, 0);  // ahead of the others
    a->setVisible(false);
    EXPECT_EQ(drawn(*root), std::vector<std::string>{"b"});
    root->removeChild(b.get(), true);
    c->setVisible(true);
    EXPECT_EQ(drawn(*root), std::vector<std::string>{"c"});

    auto other = Node::node();
    // a is still hidden when it changes parent, and b is hidden while it has no parent at all.
    // Both states must survive the addChild that follows, which is why other draws nothing and
    // root draws c alone.
    root->removeChild(a.get(), true);
    other->addChild(a);
    b->setVisible(false);
    root->addChild(b, 0);
    EXPECT_EQ(drawn(*root), std::vector<std::string>{"c"});
    EXPECT_TRUE(drawn(*other).empty());
    a->setVisible(true);
    b->setVisible(true);
    EXPECT_EQ(drawn(*root), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(drawn(*other), std::vector<std::string>{"a"});
}

TEST_F(NodeTest, ChildrenByTagAndRefusedChildren) {
    auto root = Node::node();
    auto first = Node::node();
    auto second = Node::node();
    // Tags need not be unique. With two children tagged 7 the lookup returns the one added first,
    // and the second turns up once the first has gone.
    EXPECT_TRUE(root->addChild(first, 0, 7));
    EXPECT_TRUE(root->addChild(second, 0, 7));
    EXPECT_EQ(root->getChildByTag(7), first);
    EXPECT_EQ(root->getChildByTag(8), nullptr);
    EXPECT_FALSE(root->addChild(nullptr));
    EXPECT_FALSE(Node::node()->addChild(first));  // already has a parent
    first->removeFromParentAndCleanup(true);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(root->getChildByTag(7), second);

    // With no tag given, a child keeps the one it had.
    auto tagged = Node::node<engine::Scene>();
    tagged->setTag(12);
    root->addChild(tagged);
    EXPECT_EQ(tagged->tag(), 12);
    EXPECT_EQ(root->getChildByTag<engine::Scene>(12), tagged);
    // The child found under tag 7 is a plain Node, so asking for a Scene gives null and not a
    // wrongly typed pointer.
    EXPECT_EQ(root->getChildByTag<engine::Scene>(7), nullptr);  // no Scene
    EXPECT_EQ(root->getChildByTag<engine::Scene>(99), nullptr);
}

TEST_F(NodeTest, AChildAddedTwiceIsLoggedWithItsPlaceInADebugBuildAMissingOneIsNot) {
    auto root = Node::node();
    auto child = Node::node();
    root->addChild(child);
    // Capturing starts after the valid add, so the log holds nothing but what the refused calls
    // write.
    foundation::LogCapture log;
    EXPECT_FALSE(root->addChild(nullptr));
    EXPECT_TRUE(log.lines().empty());
    // Two misuses follow: adding a child that already has a parent, and adding a node to itself.
    // In a debug build they give one line apiece, which makes the two lines expected below; with
    // NDEBUG defined the calls are still refused but nothing is logged.
    EXPECT_FALSE(Node::node()->addChild(child));
    EXPECT_FALSE(child->addChild(child));
#ifdef NDEBUG
    EXPECT_TRUE(log.lines().empty());
#else
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_THAT(log.lines()[0], ::testing::MatchesRegex(".*Node\\.cpp:[0-9]+: a child added twice, or to itself"));
#endif
}

// Changes its parent's children from inside its own entering or leaving.
class Meddler : public Node {
public:
    // Run after the counter and the base class call, so a hook sees a node that has already
    // finished entering or leaving. Either may be left empty.
    std::function<void(Meddler&)> entering, exiting;
    int entered = 0, exited = 0, cleaned = 0;
    void onEnter() override {
        ++entered;
        Node::onEnter();
        if (entering) entering(*this);
    }
    void onExit() override {
        ++exited;
        Node::onExit();
        if (exiting) exiting(*this);
    }
    void cleanup() override {
        ++cleaned;
        Node::cleanup();
    }
};

// The children list changes while the scene walks it. On entering, adder appends a node that must
// neither be missed nor entered twice. On leaving, leaver takes itself out and next takes out
// victim, which has not had its turn yet.
TEST_F(NodeTest, ChildrenAddedOrRemovedDuringTheWalkEnterAndLeaveExactlyOnce) {
    auto scene = Node::node<engine::Scene>();
    auto adder = Node::node<Meddler>();
    auto added = Node::node<Meddler>();
    auto leaver = Node::node<Meddler>();
    auto next = Node::node<Meddler>();
    auto victim = Node::node<Meddler>();
    adder->entering = [&](Meddler& self) { self.parent()->addChild(added); };
    leaver->exiting = [](Meddler& self) { self.removeFromParentAndCleanup(true); };
    next->exiting = [&](Meddler& self) { self.parent()->removeChild(victim.get(), true); };
    for (const auto& child : {adder, leaver, next, victim}) scene->addChild(child);

    scene->onEnter();
    // The shared pointers above keep removed nodes alive, so their counters can still be read
    // through these raw pointers.
    for (const auto* m : {adder.get(), added.get(), leaver.get(), next.get(), victim.get()}) {
        EXPECT_EQ(m->entered, 1);
        EXPECT_TRUE(m->isRunning());
    }
    scene->onExit();
    // leaver and victim were cleaned up when they were removed and are no longer children here, so
    // this call reaches the other three and every count ends at 1.
    scene->cleanup();
    for (const auto* m : {adder.get(), added.get(), leaver.get(), next.get(), victim.get()}) {
        EXPECT_EQ(m->exited, 1);
        EXPECT_EQ(m->cleaned, 1);
        EXPECT_FALSE(m->isRunning());
    }
    EXPECT_EQ(scene->children().size(), 3u);  // adder, next, added
}

// removeChild makes the leaver exit, and its hook then removes the same node again before the
// outer call has finished. An outer call that went on to erase at a position it had found earlier
// would take out `after`, which has moved into that place.
TEST_F(NodeTest, AChildThatRemovesItselfWhileBeingRemovedLeavesItsSiblings) {
    auto scene = Node::node<engine::Scene>();
    auto before = Node::node();
    auto leaver = Node::node<Meddler>();
    auto after = Node::node();
    leaver->exiting = [](Meddler& self) { self.removeFromParentAndCleanup(true); };
    // The cast gives the braced list a single element type; without it the list could not be
    // deduced.
    for (const auto& child : {before, std::static_pointer_cast<Node>(leaver), after}) scene->addChild(child);
    scene->onEnter();

    scene->removeChild(leaver.get(), true);
    ASSERT_EQ(scene->children().size(), 2u);
    EXPECT_EQ(scene->children()[0], before);
    EXPECT_EQ(scene->children()[1], after);
    EXPECT_EQ(leaver->parent(), nullptr);
}

TEST_F(NodeTest, TimersAndActionsWaitForTheStageStopOffItAndEndWithCleanupOrDestruction) {
    auto scene = Node::node<engine::Scene>();
    auto child = Node::node();
    int calls = 0;
    // The timer and the action are both set up before the node has a parent, so they have to wait
    // until it is on stage.
    child->schedule([&](float) { ++calls; }, 0.0f, "update");
    child->runAction(engine::ScaleBy::actionWithDuration(1.0f, 2.0f));
    scene->addChild(child);
    Director::sharedDirector()->runWithScene(scene);
    EXPECT_EQ(calls, 0);
    frame();  // on stage: the clock starts
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_GT(child->scaleX(), 1.0f);

    // Removal without cleanup pauses and does not cancel: calls and scale stand still for two
    // frames. Back on stage, a single frame brings the next call, since the clock was already
    // started.
    child->removeFromParentAndCleanup(false);
    const float scale = child->scaleX();
    frame();
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(child->scaleX(), scale);

    scene->addChild(child);
    frame();
    EXPECT_EQ(calls, 2);

    // With cleanup the timer and the action are dropped, so adding the node back does not revive
    // them. Two frames are stepped because a surviving timer, even one with a fresh clock, would
    // have fired by the second.
    child->removeFromParentAndCleanup(true);
    scene->addChild(child);
    frame();
    frame();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(child->numberOfRunningActions(), 0u);

    auto doomed = Node::node();
    doomed->schedule([&](float) { ++calls; }, 0.0f, "update");
    scene->addChild(doomed);
    // Starts the clock without a call, so calls is still 2 and a leftover timer would show up in
    // the frames below.
    frame();
    doomed->removeFromParentAndCleanup(false);
    scene->addChild(doomed);
    // Gives up the test's own reference, which leaves the scene as the last owner; otherwise
    // removing the children would not destroy the node.
    doomed.reset();
    scene->removeAllChildrenWithCleanup(false);  // destroys it while its timer is on
    frame();
    frame();
    EXPECT_EQ(calls, 2);
}

TEST_F(NodeTest, ANodeCanRemoveItselfFromInsideItsOwnTimer) {
    auto scene = Node::node<engine::Scene>();
    auto child = Node::node();
    std::weak_ptr<Node> weak = child;
    int calls = 0;
    // Captures a raw pointer because a shared one stored in the node's own timer would keep the
    // node alive. raw is read from the captures after unschedule(), so a running callback has to
    // outlive its own timer entry. The removal comes last, as the node may be gone afterwards.
    child->schedule([&calls, raw = child.get()](float) {
        ++calls;
        raw->unschedule("once");
        raw->removeFromParentAndCleanup(true);
    }, 0.0f, "once");
    scene->addChild(child);
    child.reset();
    Director::sharedDirector()->runWithScene(scene);
    // The first frame starts the clock, the second fires the callback, and the third shows that it
    // does not repeat.
    frame();
    frame();
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(weak.expired());
}

// One conversion: the child's anchor and scale, a point in world coordinates, and the same point
// as measured from the child's anchor.
struct SpaceCase {
    const char* name;
    ui::Point anchor;
    float scaleX, scaleY;
    ui::Point world;
    ui::Point expected;
};

// Undoes the parent, then the child. For "scaled child", (310, 130) less the parent's (100, 50) is
// (210, 80), divided by 2 and 0.5 gives (105, 160), less the child's (90, 80) gives (15, 80), and
// divided by 0.5 and 2 gives (30, 40). The anchor itself is the origin of the result, which is why
// the centre and top-left cases both give (0, 0) for the same world point.
TEST_F(NodeTest, ConvertToNodeSpaceARUndoesTheParentChainScaleAndAnchor) {
    // A 60 x 160 node at (90, 80) inside a parent at (100, 50) scaled 2 x 0.5.
    const SpaceCase cases[] = {
        {"centre", {0.5f, 0.5f}, 1.0f, 1.0f, {280.0f, 90.0f}, {0.0f, 0.0f}},
        {"lower-left corner", {0.5f, 0.5f}, 1.0f, 1.0f, {220.0f, 50.0f}, {-30.0f, -80.0f}},
        {"scaled child", {0.5f, 0.5f}, 0.5f, 2.0f, {310.0f, 130.0f}, {30.0f, 40.0f}},
        {"top-left anchor", {0.0f, 1.0f}, 1.0f, 1.0f, {280.0f, 90.0f}, {0.0f, 0.0f}},
        {"top-left anchor, below right", {0.0f, 1.0f}, 1.0f, 1.0f, {300.0f, 80.0f}, {10.0f, -20.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = Node::node();
        parent->setPosition({100.0f, 50.0f});
        parent->setScaleX(2.0f);
        parent->setScaleY(0.5f);
        auto child = Node::node();
        child->setContentSize({60.0f, 160.0f});
        child->setAnchorPoint(c.anchor);
        child->setPosition({90.0f, 80.0f});
        child->setScaleX(c.scaleX);
        child->setScaleY(c.scaleY);
        parent->addChild(child);
        const ui::Point p = child->convertToNodeSpaceAR(c.world);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
    }
}

}  // namespace
