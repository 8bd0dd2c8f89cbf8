#pragma once
// An image from a PNG file (SDL2_image). Images by bundle name are loaded once and shared;
// a memory warning lets go of those that nothing else holds.

#include <memory>
#include <string>

#include <SDL_render.h>
#include <SDL_surface.h>

#include "platform/ui/Geometry.h"
#include "platform/ui/Object.h"

namespace ui {

class Image : public Object {
public:
    // The bundle's image by file name ("note.png"); nullptr when missing or unreadable.
    static std::shared_ptr<Image> imageNamed(const std::string& name);
    static std::shared_ptr<Image> imageWithContentsOfFile(const std::string& path);
    // Lets go of the named images that nothing else holds.
    static void purgeUnused();

    explicit Image(SDL_Surface* surface);
    ~Image() override;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    Size size() const;
    SDL_Surface* surface() const { return surface_; }
    // The texture for the renderer, made on first use.
    SDL_Texture* texture(SDL_Renderer* renderer);

private:
    SDL_Surface* surface_;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureRenderer_ = nullptr;
};

}  // namespace ui
