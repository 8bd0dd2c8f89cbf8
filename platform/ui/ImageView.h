#pragma once
// A view that shows an image stretched over its bounds.

#include <memory>

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

namespace ui {

class ImageView : public View {
public:
    using View::View;

    std::shared_ptr<Image> image() const { return image_; }
    void setImage(std::shared_ptr<Image> image);

    void draw(SDL_Renderer* renderer, const Rect& rect) override;
    // Layout key: image, a bundle image's name.
    bool setProperty(std::string_view name, std::string_view value) override;

private:
    std::shared_ptr<Image> image_;
};

}  // namespace ui
