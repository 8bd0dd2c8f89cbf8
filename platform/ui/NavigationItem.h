#pragma once
// What a navigation bar shows for one level: a title and the left and right buttons.

#include <memory>
#include <string>

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Object.h"

namespace ui {

class NavigationItem : public Object {
public:
    NavigationItem() = default;
    explicit NavigationItem(std::string title) : title_(std::move(title)) {}

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    std::shared_ptr<BarButtonItem> leftBarButtonItem() const { return left_; }
    void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item) { left_ = std::move(item); }
    std::shared_ptr<BarButtonItem> rightBarButtonItem() const { return right_; }
    void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item) { right_ = std::move(item); }

    // Layout key: title.
    bool setProperty(std::string_view name, std::string_view value) override;

private:
    std::string title_;
    std::shared_ptr<BarButtonItem> left_;
    std::shared_ptr<BarButtonItem> right_;
};

}  // namespace ui
