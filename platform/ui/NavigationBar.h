#pragma once
// A bar along the top of a view: the top item's title in the middle and its left and right
// bar buttons at the ends; a tap that begins and ends on a button calls its action.

#include <memory>
#include <vector>

#include "platform/ui/NavigationItem.h"
#include "platform/ui/View.h"

namespace ui {

class NavigationBar : public View {
public:
    NavigationBar();
    explicit NavigationBar(const Rect& frame);

    void pushNavigationItem(std::shared_ptr<NavigationItem> item);
    std::shared_ptr<NavigationItem> topItem() const { return items_.empty() ? nullptr : items_.back(); }
    const std::vector<std::shared_ptr<NavigationItem>>& items() const { return items_; }

    // The buttons' frames in the bar's bounds.
    Rect leftButtonFrame() const;
    Rect rightButtonFrame() const;

    void draw(SDL_Renderer* renderer, const Rect& rect) override;
    void touchesBegan(const TouchSet& touches, const Event* event) override;
    void touchesEnded(const TouchSet& touches, const Event* event) override;
    void touchesCancelled(const TouchSet& touches, const Event* event) override;

    // A nested navigation item is pushed.
    bool addChild(const std::shared_ptr<Object>& child) override;

private:
    // The item's button under a point of the bar, if any.
    std::shared_ptr<BarButtonItem> buttonAt(Point point) const;

    std::vector<std::shared_ptr<NavigationItem>> items_;
    std::shared_ptr<BarButtonItem> pressed_;
};

}  // namespace ui
