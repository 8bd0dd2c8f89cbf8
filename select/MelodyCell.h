#pragma once
// A row of the melody table, made from the layout "MelodyCell": the melody's name, its
// difficulty and its note count in three labels. The value properties keep their own copy and
// push it into the matching outlet.

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class MelodyCell : public ui::TableViewCell {
public:
    using TableViewCell::TableViewCell;

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    void setImageView(std::shared_ptr<ui::ImageView> view) { imageView_ = std::move(view); }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    void setNameLabel(std::shared_ptr<ui::Label> label) { nameLabel_ = std::move(label); }
    const std::shared_ptr<ui::Label>& decLabel() const { return decLabel_; }
    void setDecLabel(std::shared_ptr<ui::Label> label) { decLabel_ = std::move(label); }
    const std::shared_ptr<ui::Label>& locLabel() const { return locLabel_; }
    void setLocLabel(std::shared_ptr<ui::Label> label) { locLabel_ = std::move(label); }

    // An equal value changes nothing; nothing is never equal, and clears the value and its outlet.
    const std::shared_ptr<ui::Image>& image() const { return image_; }
    void setImage(std::shared_ptr<ui::Image> image);
    const std::optional<std::string>& name() const { return name_; }
    // Logs "name is %@" with the name stored so far.
    void setName(std::optional<std::string> name);
    const std::optional<std::string>& dec() const { return dec_; }
    void setDec(std::optional<std::string> dec);
    const std::optional<std::string>& loc() const { return loc_; }
    void setLoc(std::optional<std::string> loc);

    // Outlets imageView, nameLabel, decLabel, locLabel.
    bool setOutlet(std::string_view name, ui::Object* value) override;

private:
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> decLabel_;
    std::shared_ptr<ui::Label> locLabel_;
    std::shared_ptr<ui::Image> image_;
    std::optional<std::string> name_;
    std::optional<std::string> dec_;
    std::optional<std::string> loc_;
};
