/*
 * Keeps a tree in which a view owns its subviews and they point back to it with raw pointers, and
 * derives placement, hits, layout and the need for display from it. A change of place or cover
 * goes through changePlace, a change of content through setNeedsDisplay; both merely mark the
 * window at the root. Touches and the wheel climb the superviews until an override takes them.
 */
#include "platform/ui/View.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "platform/ui/ValueText.h"
#include "platform/ui/Window.h"

namespace ui {

View::View(const Rect& frame) : frame_(frame) {}

View::~View() {
    // Subviews may outlive this view through other shared pointers, and their raw superview_ would
    // dangle.
    for (auto& child : subviews_) child->superview_ = nullptr;
}

template <class T>
void View::changePlace(T& field, T value) {
    if (field == value) return;
    // Either state may be the one that shows: hiding a view marks the window here, showing it
    // marks after the assignment.
    setNeedsDisplayOfPlace();  // what it covered
    field = value;
    setNeedsDisplayOfPlace();
}

void View::setFrame(const Rect& frame) {
    // A mere move needs no layout, since subview frames are relative to this view.
    if (frame.size != frame_.size) setNeedsLayout();
    changePlace(frame_, frame);
}

void View::setBoundsOrigin(Point origin) {
    if (origin != boundsOrigin_) setNeedsLayout();
    changePlace(boundsOrigin_, origin);
}

// An opaque view may now cover others, or no longer.
void View::setBackgroundColor(Color color) { changePlace(backgroundColor_, color); }
void View::setHidden(bool hidden) { changePlace(hidden_, hidden); }
void View::setClipsToBounds(bool clips) { changePlace(clipsToBounds_, clips); }

// The walks are skipped once the window needs display anyway.
void View::setNeedsDisplay() {
    Window* w = window();
    if (w && !w->needsDisplay() && !isHiddenInTree() && !isCovered()) w->markNeedsDisplay();
}

void View::setNeedsDisplayOfPlace() {
    Window* w = window();
    // Does not ask isCovered, which tests this view's own rectangle only; subviews that move along
    // with it may reach beyond that.
    if (w && !w->needsDisplay() && !isHiddenInTree()) w->markNeedsDisplay();
}

bool View::isHiddenInTree() const {
    for (const View* v = this; v; v = v->superview_) {
        if (v->hidden_) return true;
    }
    return false;
}

namespace {

// What an opaque view's fill covers on screen: its frame, cut by the views that clip it.
std::optional<Rect> OpaqueCover(const View& view) {
    if (view.backgroundColor().a != 255) return std::nullopt;
    Rect cover = view.rectInWindow();
    for (const View* v = view.superview(); v; v = v->superview()) {
        // A view 200 wide inside a clipping one 100 wide covers just those 100.
        if (v->clipsToBounds()) cover = RectIntersection(cover, v->rectInWindow());
    }
    return cover;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() && outer.maxX() >= inner.maxX() &&
           outer.maxY() >= inner.maxY();
}

// Whether the view or one of its descendants is an opaque view over all of rect.
bool CoversRect(const View& view, const Rect& rect) {
    if (view.isHidden()) return false;
    if (const auto cover = OpaqueCover(view); cover && Contains(*cover, rect)) return true;
    const auto& children = view.subviews();
    // One view must cover rect alone. Two that cover half each do not add up, so the answer errs
    // towards displaying again.
    return std::any_of(children.begin(), children.end(), [&](const auto& c) { return CoversRect(*c, rect); });
}

}  // namespace

bool View::isCovered() const {
    const Rect mine = rectInWindow();
    const auto covers = [&](const std::shared_ptr<View>& v) { return CoversRect(*v, mine); };
    // Drawn after this view's content: its subviews, then what follows it and its ancestors.
    if (std::any_of(subviews_.begin(), subviews_.end(), covers)) return true;
    // At each level only later siblings count, as earlier ones are drawn beneath: with siblings A,
    // B and C, a view inside B is tested against C but not A.
    for (const View* v = this; v->superview_; v = v->superview_) {
        const auto& siblings = v->superview_->subviews_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [v](const auto& s) { return s.get() == v; });
        if (it != siblings.end() && std::any_of(std::next(it), siblings.end(), covers)) return true;
    }
    return false;
}

void View::addSubview(const std::shared_ptr<View>& view) { insertSubviewAtIndex(view, subviews_.size()); }

void View::insertSubviewAtIndex(const std::shared_ptr<View>& view, std::size_t index) {
    // Inserting a view into itself or its own descendant would make a cycle, and the walks up
    // superview_ would not end.
    if (!view || view.get() == this || isDescendantOfView(view.get())) return;
    // The argument may be the very entry of the old superview's list that detaching erases; this
    // copy keeps the view alive.
    const std::shared_ptr<View> keep = view;
    keep->detachFromSuperview();
    // Clamped after detaching, which may have shortened this same list: moving the first of three
    // subviews to index 3 puts it at 2, the end.
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->superview_ = this;
    keep->setNeedsLayout();
    keep->setNeedsDisplayOfPlace();
}

void View::removeFromSuperview() { detachFromSuperview(); }

void View::detachFromSuperview() {
    View* parent = superview_;
    if (!parent) return;
    // Must come while superview_ is still set, as the window is found through it.
    setNeedsDisplayOfPlace();
    superview_ = nullptr;
    auto& list = parent->subviews_;
    const auto it = std::find_if(list.begin(), list.end(), [this](const auto& v) { return v.get() == this; });
    if (it != list.end()) list.erase(it);  // may destroy this view: touch nothing after
}

Window* View::window() const {
    const View* root = this;
    while (root->superview_) root = root->superview_;
    // A tree not in a window has another kind of root, which gives nullptr, and marking for
    // display then does nothing.
    return dynamic_cast<Window*>(const_cast<View*>(root));
}

bool View::isDescendantOfView(const View* view) const {
    for (const View* v = this; v; v = v->superview_) {
        if (v == view) return true;
    }
    return false;
}

View* View::hitTest(Point point, const Event* event) {
    // Subviews are not asked about a point outside this view, even where they stick out of it.
    if (hidden_ || !userInteractionEnabled_ || !pointInside(point, event)) return nullptr;
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        const View& child = **it;
        // A subview at x 10, scrolled by 50, sees this view's x 30 as 30 - 10 + 50 = 70.
        const Point local{point.x - child.frame_.origin.x + child.boundsOrigin_.x,
                          point.y - child.frame_.origin.y + child.boundsOrigin_.y};
        if (View* hit = (*it)->hitTest(local, event)) return hit;
    }
    return this;
}

bool View::pointInside(Point point, const Event*) const { return RectContainsPoint(bounds(), point); }

Point View::convertPointToWindow(Point point) const {
    // Undoes hitTest's step at each level. The loop stops before the root, so the root's own frame
    // and bounds origin are not applied.
    for (const View* v = this; v->superview_; v = v->superview_) {
        point.x += v->frame_.origin.x - v->boundsOrigin_.x;
        point.y += v->frame_.origin.y - v->boundsOrigin_.y;
    }
    return point;
}

Point View::convertPointFromWindow(Point point) const {
    // The conversion is a plain shift, so the place of the zero point is enough to reverse it.
    const Point zero = convertPointToWindow({0.0f, 0.0f});
    return {point.x - zero.x, point.y - zero.y};
}

Rect View::rectInWindow() const {
    return {convertPointToWindow(boundsOrigin_), frame_.size};
}

void View::layoutIfNeeded() {
    if (needsLayout_) {
        // Cleared first, so that a setNeedsLayout made during layoutSubviews is kept for the next
        // call.
        needsLayout_ = false;
        layoutSubviews();
    }
    // layoutSubviews may change the list: walk a copy.
    const auto children = subviews_;
    // Goes on even if this view needed no layout, because setNeedsLayout does not mark superviews.
    for (const auto& child : children) child->layoutIfNeeded();
}

void View::draw(SDL_Renderer*, const Rect&) {}

void View::touchesBegan(const TouchSet& touches, const Event* event) {
    if (superview_) superview_->touchesBegan(touches, event);
}

void View::touchesMoved(const TouchSet& touches, const Event* event) {
    if (superview_) superview_->touchesMoved(touches, event);
}

void View::touchesEnded(const TouchSet& touches, const Event* event) {
    if (superview_) superview_->touchesEnded(touches, event);
}

void View::touchesCancelled(const TouchSet& touches, const Event* event) {
    if (superview_) superview_->touchesCancelled(touches, event);
}

void View::scrollWheel(float dy) {
    if (superview_) superview_->scrollWheel(dy);
}

bool View::setProperty(std::string_view name, std::string_view value) {
    if (name == "frame") {
        const auto v = FloatsFromString(value, 4, 4);
        if (v) setFrame(RectMake((*v)[0], (*v)[1], (*v)[2], (*v)[3]));
        return v.has_value();
    }
    if (name == "backgroundColor") {
        const auto c = ColorFromString(value);
        if (c) setBackgroundColor(*c);
        return c.has_value();
    }
    if (name == "tag") {
        const auto tag = IntFromString(value);
        if (tag) setTag(*tag);
        return tag.has_value();
    }
    // The keys left are all booleans, so the value is parsed before the name is checked; an
    // unknown name fails either way.
    const auto flag = BoolFromString(value);
    if (!flag) return false;
    if (name == "hidden") setHidden(*flag);
    else if (name == "userInteractionEnabled") setUserInteractionEnabled(*flag);
    else if (name == "multipleTouchEnabled") setMultipleTouchEnabled(*flag);
    else if (name == "clipsToBounds") setClipsToBounds(*flag);
    else return false;
    return true;
}

bool View::addChild(const std::shared_ptr<Object>& child) {
    auto view = std::dynamic_pointer_cast<View>(child);
    if (!view) return false;
    addSubview(view);
    return true;
}

}  // namespace ui
