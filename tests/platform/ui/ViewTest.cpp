/*
 * Checks the geometry under the views: which points a rectangle contains, which view a point hits,
 * how points convert between a view and the window, and how touches report their location. A small
 * tree of overlapping views serves the view and touch tests, with each test building its own copy.
 * No window or event loop is involved. Expected values follow from adding up the frame origins on
 * the way to the root and subtracting any scrolled bounds origin.
 */
#include <gtest/gtest.h>

#include "platform/ui/Geometry.h"
#include "platform/ui/Touch.h"
#include "platform/ui/View.h"

namespace ui {
namespace {

// The rectangle spans x from 10 up to but not including 40, and y from 20 up to but not including
// 60. Rectangles that share an edge therefore never both claim a point on it.
TEST(UiGeometry, RectContainsPointTakesMinEdgesAndLeavesMaxEdges) {
    const Rect r = RectMake(10, 20, 30, 40);
    EXPECT_TRUE(RectContainsPoint(r, {10, 20}));
    EXPECT_TRUE(RectContainsPoint(r, {39.9f, 59.9f}));
    EXPECT_FALSE(RectContainsPoint(r, {40, 30}));
    EXPECT_FALSE(RectContainsPoint(r, {20, 60}));
    EXPECT_FALSE(RectContainsPoint(r, {9.9f, 30}));
}

// In root coordinates back covers (110, 60) to (210, 160) and front covers (150, 100) to (250,
// 200), so they overlap from (150, 100) to (210, 160). Front is added last and so lies on top.
struct Tree {
    std::shared_ptr<View> root = View::viewWithFrame(RectMake(0, 0, 480, 320));
    std::shared_ptr<View> panel = View::viewWithFrame(RectMake(100, 50, 200, 200));
    std::shared_ptr<View> back = View::viewWithFrame(RectMake(10, 10, 100, 100));
    std::shared_ptr<View> front = View::viewWithFrame(RectMake(50, 50, 100, 100));
    Tree() {
        root->addSubview(panel);
        panel->addSubview(back);
        panel->addSubview(front);
    }
};

TEST(UiView, HitTestFindsTheFrontMostViewThatTakesTouches) {
    Tree t;
    EXPECT_EQ(t.root->hitTest({160, 110}, nullptr), t.front.get());  // overlap: front wins
    EXPECT_EQ(t.root->hitTest({115, 65}, nullptr), t.back.get());
    EXPECT_EQ(t.root->hitTest({105, 55}, nullptr), t.panel.get());
    EXPECT_EQ(t.root->hitTest({5, 5}, nullptr), t.root.get());
    EXPECT_EQ(t.root->hitTest({500, 5}, nullptr), nullptr);

    t.front->setUserInteractionEnabled(false);
    // A view that takes no touches is looked through, so the same point falls to back, and once
    // back is hidden too, to the panel behind both.
    EXPECT_EQ(t.root->hitTest({160, 110}, nullptr), t.back.get());
    t.back->setHidden(true);
    EXPECT_EQ(t.root->hitTest({160, 110}, nullptr), t.panel.get());
}

TEST(UiView, ScrolledBoundsMoveSubviewsAndConvertPoints) {
    Tree t;
    t.panel->setBoundsOrigin({0, 40});
    // The panel's frame adds 50, back's own adds 10 and the scrolled origin takes away 40, which
    // gives y = 20; x is 100 + 10.
    EXPECT_EQ(t.back->convertPointToWindow({0, 0}), (Point{110, 20}));
    EXPECT_EQ(t.back->convertPointFromWindow({110, 20}), (Point{0, 0}));
    // The point lies inside back's moved frame but above the panel's top edge at 50. A superview
    // that does not contain the point keeps its subviews from being hit.
    EXPECT_EQ(t.root->hitTest({115, 25}, nullptr), t.root.get());  // outside the panel
    EXPECT_EQ(t.root->hitTest({115, 55}, nullptr), t.back.get());
    EXPECT_EQ(t.back->rectInWindow(), RectMake(110, 20, 100, 100));
}

TEST(UiView, SubviewsKeepOrderAndMoveBetweenSuperviews) {
    Tree t;
    // Adding a view that already has a superview moves it, so the panel must lose it and keep only
    // front.
    t.root->addSubview(t.back);
    EXPECT_EQ(t.back->superview(), t.root.get());
    ASSERT_EQ(t.panel->subviews().size(), 1u);
    EXPECT_EQ(t.root->subviews().back(), t.back);
    t.back->removeFromSuperview();
    EXPECT_EQ(t.back->superview(), nullptr);
    EXPECT_EQ(t.root->subviews().size(), 1u);
    // Front lies inside the panel, so this would close a loop in the tree. The call must change
    // nothing.
    t.front->addSubview(t.panel);  // a superview never becomes its own subview
    EXPECT_EQ(t.panel->superview(), t.root.get());
}

TEST(UiTouchSet, ListsTouchesInTheOrderTheyBeganWhateverTheOrderAdded) {
    auto a = std::make_shared<Touch>(1, Point{1, 1}, 0.0, 1);
    auto b = std::make_shared<Touch>(2, Point{2, 2}, 0.0, 1);
    auto c = std::make_shared<Touch>(3, Point{3, 3}, 0.0, 1);
    // Added out of order and with one touch twice: the set drops the duplicate and sorts the rest.
    TouchSet set({c, a, b, a});
    ASSERT_EQ(set.count(), 3u);
    EXPECT_EQ(set.allObjects()[0], a);
    EXPECT_EQ(set.allObjects()[2], c);
    EXPECT_EQ(set.anyObject(), a.get());
    EXPECT_EQ(TouchSet().anyObject(), nullptr);
}

TEST(UiTouch, LocationInAViewAndPreviousLocation) {
    Tree t;
    Touch touch(1, Point{120, 70}, 0.0, 1);
    touch.moveTo({130, 90}, 0.1);
    // Back's origin is (110, 60) in the root, so (130, 90) becomes (20, 30) and the earlier (120,
    // 70) becomes (10, 10).
    EXPECT_EQ(touch.locationInView(t.back.get()), (Point{20, 30}));
    EXPECT_EQ(touch.previousLocationInView(t.back.get()), (Point{10, 10}));
    EXPECT_EQ(touch.locationInView(nullptr), (Point{130, 90}));
}

}  // namespace
}  // namespace ui
