#pragma once
// A row of the category table, made from the layout "ClassCell": the category's name and its
// count of melodies in two labels. The value properties keep their own copy and push it into
// the matching outlet.

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class ClassCell : public ui::TableViewCell {
public:
    using TableViewCell::TableViewCell;

    const std::shared_ptr<ui::Label>& classNum() const { return classNum_; }
    void setClassNum(std::shared_ptr<ui::Label> label) { classNum_ = std::move(label); }
    // The name label; hides ui::Object::className(), which still names the class through Object.
    const std::shared_ptr<ui::Label>& className() const { return className_; }
    void setClassName(std::shared_ptr<ui::Label> label) { className_ = std::move(label); }

    // An equal value changes nothing; nothing is never equal, and clears the value and its label.
    const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> name);
    const std::optional<std::string>& num() const { return num_; }
    void setNum(std::optional<std::string> num);

    // Outlets className, classNum.
    bool setOutlet(std::string_view name, ui::Object* value) override;

private:
    std::shared_ptr<ui::Label> className_;
    std::shared_ptr<ui::Label> classNum_;
    std::optional<std::string> name_;
    std::optional<std::string> num_;
};
