/*
 * Draws the image's texture over the whole rectangle, whatever the image's own size, and nothing
 * without an image or texture.
 */
#include "platform/ui/ImageView.h"

#include <string>

namespace ui {

void ImageView::setImage(std::shared_ptr<Image> image) { changeContent(image_, std::move(image)); }

void ImageView::draw(SDL_Renderer* renderer, const Rect& rect) {
    if (!image_) return;
    SDL_Texture* texture = image_->texture(renderer);
    const SDL_FRect dst{rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
    if (texture) SDL_RenderCopyF(renderer, texture, nullptr, &dst);
}

bool ImageView::setProperty(std::string_view name, std::string_view value) {
    if (name != "image") return View::setProperty(name, value);
    // A name that gives no image clears the current one, and the key still counts as known.
    setImage(Image::imageNamed(std::string(value)));
    return true;
}

}  // namespace ui
