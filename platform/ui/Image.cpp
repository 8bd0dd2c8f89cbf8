/*
 * Loads images into surfaces, shares those asked for by name through one map, and turns a surface
 * into a texture when a renderer first needs it. An Image owns both its surface and its texture
 * and frees them when its last holder lets go.
 */
#include "platform/ui/Image.h"

#include <map>

#include <SDL_image.h>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"

namespace ui {

namespace {

std::map<std::string, std::shared_ptr<Image>>& Named() {
    static auto* images = new std::map<std::string, std::shared_ptr<Image>>;
    return *images;
}

}  // namespace

std::shared_ptr<Image> Image::imageNamed(const std::string& name) {
    auto& named = Named();
    if (const auto it = named.find(name); it != named.end()) return it->second;
    const auto path = foundation::Bundle::mainBundle().pathForResource(name);
    if (!path) {
        foundation::Log("ui: no image %@", name);
        return nullptr;
    }
    auto image = imageWithContentsOfFile(*path);
    // Failures are not stored, so a later call looks for the file again.
    if (image) named[name] = image;
    return image;
}

std::shared_ptr<Image> Image::imageWithContentsOfFile(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        foundation::Log("ui: cannot read image %@: %s", path, IMG_GetError());
        return nullptr;
    }
    return std::make_shared<Image>(surface);
}

void Image::purgeUnused() {
    // A count of 1 means the map is the sole holder.
    std::erase_if(Named(), [](const auto& kv) { return kv.second.use_count() == 1; });
}

Image::Image(SDL_Surface* surface) : surface_(surface) {}

Image::~Image() {
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_FreeSurface(surface_);
}

Size Image::size() const { return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)}; }

SDL_Texture* Image::texture(SDL_Renderer* renderer) {
    // A texture belongs to the renderer that made it, so another renderer gets a new one. After a
    // failed creation texture_ is null, and the next call tries again.
    if (texture_ && textureRenderer_ == renderer) return texture_;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
    textureRenderer_ = renderer;
    return texture_;
}

}  // namespace ui
