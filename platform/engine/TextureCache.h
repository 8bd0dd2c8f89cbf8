#pragma once
// The shared textures: each image file of the bundle is loaded once; a texture stays while
// anything holds it and is purged once nothing else does.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <SDL_surface.h>

namespace engine {

class Texture2D;

class TextureCache {
public:
    static TextureCache& sharedTextureCache();

    // The texture of a bundle image ("note.png"); nullptr when it can't be found or loaded.
    std::shared_ptr<Texture2D> addImage(const std::string& file);
    // A texture drawn by the engine itself, made once under a key.
    std::shared_ptr<Texture2D> addGenerated(const std::string& key, const std::function<SDL_Surface*()>& draw);
    std::shared_ptr<Texture2D> textureForKey(const std::string& key) const;

    // Drops the textures that nothing outside the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

private:
    std::shared_ptr<Texture2D> addSurface(const std::string& key, SDL_Surface* surface);

    std::map<std::string, std::shared_ptr<Texture2D>> textures_;
};

}  // namespace engine
