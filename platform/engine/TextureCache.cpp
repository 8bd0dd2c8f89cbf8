/*
 * Keeps one shared texture per key, with image file names and the keys of generated pictures in
 * the same map. Both add methods look the key up first and pass a new surface to addSurface, which
 * uploads it through the director's renderer. Failures are not stored, so a later call tries
 * again.
 */
#include "platform/engine/TextureCache.h"

#include <SDL_image.h>

#include "platform/engine/Director.h"
#include "platform/engine/Texture2D.h"
#include "platform/foundation/Bundle.h"

namespace engine {

TextureCache& TextureCache::sharedTextureCache() {
    static TextureCache* cache = new TextureCache;  // outlives every sprite
    return *cache;
}

std::shared_ptr<Texture2D> TextureCache::addImage(const std::string& file) {
    if (auto found = textureForKey(file)) return found;
    const auto path = foundation::Bundle::mainBundle().pathForResource(file);
    if (!path) return nullptr;
    return addSurface(file, IMG_Load(path->c_str()));
}

std::shared_ptr<Texture2D> TextureCache::addGenerated(const std::string& key,
                                                      const std::function<SDL_Surface*()>& draw) {
    // A key already present returns its texture without calling draw.
    if (auto found = textureForKey(key)) return found;
    return addSurface(key, draw());
}

std::shared_ptr<Texture2D> TextureCache::addSurface(const std::string& key, SDL_Surface* surface) {
    if (!surface) return nullptr;
    auto texture = Texture2D::textureWithSurface(Director::sharedDirector()->sdlRenderer(), surface);
    // addSurface owns the surface it is given and frees it whether or not the upload worked.
    SDL_FreeSurface(surface);
    if (texture) textures_[key] = texture;
    return texture;
}

std::shared_ptr<Texture2D> TextureCache::textureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeUnusedTextures() {
    // A count of one is the map's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
