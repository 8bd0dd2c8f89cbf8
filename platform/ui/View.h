#pragma once
// A rectangle of the interface: a frame in its superview, bounds whose origin is the scroll
// offset of its content, subviews in order (the last on top), hit testing, layout, drawing
// and touches. The compositor draws the background colour, then draw(), then the subviews.
// A change that shows tells the window that it needs display; a change of content hidden
// under an opaque view in front of it does not.

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL_render.h>

#include "platform/ui/Color.h"
#include "platform/ui/Event.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Object.h"

namespace ui {

class ViewController;
class Window;

class View : public Object {
public:
    View() = default;
    explicit View(const Rect& frame);
    ~View() override;

    static std::shared_ptr<View> viewWithFrame(const Rect& frame) { return std::make_shared<View>(frame); }

    Rect frame() const { return frame_; }
    virtual void setFrame(const Rect& frame);
    // Origin: the offset of the content shown at the top left; size: the frame's.
    Rect bounds() const { return {boundsOrigin_, frame_.size}; }
    void setBoundsOrigin(Point origin);

    // Subviews from back to front.
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    void addSubview(const std::shared_ptr<View>& view);
    void insertSubviewAtIndex(const std::shared_ptr<View>& view, std::size_t index);
    void removeFromSuperview();
    View* superview() const { return superview_; }
    // The window at the root of this view's tree, or nullptr.
    Window* window() const;
    bool isDescendantOfView(const View* view) const;

    // The front-most view under the point (in this view's coordinates) that takes touches.
    virtual View* hitTest(Point point, const Event* event);
    virtual bool pointInside(Point point, const Event* event) const;

    Point convertPointToWindow(Point point) const;
    Point convertPointFromWindow(Point point) const;
    // This view's bounds in window coordinates.
    Rect rectInWindow() const;

    // The view's own content changed: the window needs display unless the view is hidden or
    // wholly covered by opaque views drawn after it.
    void setNeedsDisplay();

    virtual void layoutSubviews() {}
    void setNeedsLayout() { needsLayout_ = true; }
    bool needsLayout() const { return needsLayout_; }
    // Lays out this view if needed, then its subviews.
    void layoutIfNeeded();

    // Draws the view's own content into rect, its bounds on screen, in interface points.
    virtual void draw(SDL_Renderer* renderer, const Rect& rect);

    // Touches that began in this view; by default they go on to the superview.
    virtual void touchesBegan(const TouchSet& touches, const Event* event);
    virtual void touchesMoved(const TouchSet& touches, const Event* event);
    virtual void touchesEnded(const TouchSet& touches, const Event* event);
    virtual void touchesCancelled(const TouchSet& touches, const Event* event);
    // The mouse wheel over this view, in points (positive: content moves down); by default
    // it goes on to the superview.
    virtual void scrollWheel(float dy);

    bool userInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    bool multipleTouchEnabled() const { return multipleTouchEnabled_; }
    void setMultipleTouchEnabled(bool enabled) { multipleTouchEnabled_ = enabled; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color color);
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    bool clipsToBounds() const { return clipsToBounds_; }
    void setClipsToBounds(bool clips);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // The controller whose view this is, if any (set by the controller).
    ViewController* viewController() const { return viewController_; }
    void setViewController(ViewController* controller) { viewController_ = controller; }

    // Layout keys: frame "x y w h", backgroundColor "r g b [a]", hidden, userInteractionEnabled,
    // multipleTouchEnabled, clipsToBounds, tag; nested views become subviews.
    bool setProperty(std::string_view name, std::string_view value) override;
    bool addChild(const std::shared_ptr<Object>& child) override;

protected:
    // Sets a field of the view's own content, needing display when it changes.
    template <class T>
    void changeContent(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        setNeedsDisplay();
    }

private:
    void detachFromSuperview();
    // Where the view or its place changed: the window needs display if the view shows.
    void setNeedsDisplayOfPlace();
    // Sets a field that changes the view's place or cover, marking before and after.
    template <class T>
    void changePlace(T& field, T value);
    bool isHiddenInTree() const;
    bool isCovered() const;

    Rect frame_;
    Point boundsOrigin_;
    std::vector<std::shared_ptr<View>> subviews_;
    View* superview_ = nullptr;
    ViewController* viewController_ = nullptr;
    Color backgroundColor_ = Color::clear();
    bool userInteractionEnabled_ = true;
    bool multipleTouchEnabled_ = false;
    bool hidden_ = false;
    bool clipsToBounds_ = false;
    bool needsLayout_ = true;
    int tag_ = 0;
};

}  // namespace ui
