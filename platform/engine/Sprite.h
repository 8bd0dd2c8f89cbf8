#pragma once
// A node drawn from a rectangle of a texture: content size the rectangle's size in points,
// anchored at its centre, tinted by a three-byte colour, blended by its blend function. On a
// texture whose parameters repeat, the rectangle may run past the texture's edges: the
// sprite then shows the texture wrapped around.

#include <memory>
#include <string>
#include <vector>

#include <SDL_render.h>

#include "platform/engine/BlendFunc.h"
#include "platform/engine/Color.h"
#include "platform/engine/Node.h"

namespace engine {

class Texture2D;

class Sprite : public Node {
public:
    // A sprite of class T showing the whole image, through the texture cache; nullptr when
    // the image can't be loaded.
    template <class T = Sprite>
    static std::shared_ptr<T> spriteWithFile(const std::string& file) {
        auto s = std::make_shared<T>();
        return s->initWithFile(file) ? s : nullptr;
    }
    // A sprite of class T showing a rectangle of a texture (in points, first row at the top).
    template <class T = Sprite>
    static std::shared_ptr<T> spriteWithTexture(std::shared_ptr<Texture2D> texture, ui::Rect rect) {
        auto s = std::make_shared<T>();
        return s->initWithTexture(std::move(texture), rect) ? s : nullptr;
    }

    Sprite();

    bool initWithFile(const std::string& file);
    bool initWithTexture(std::shared_ptr<Texture2D> texture, ui::Rect rect);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    ui::Rect textureRect() const { return rect_; }
    // Shows another rectangle; the content size becomes its size.
    void setTextureRect(ui::Rect rect);
    Color3B color() const { return color_; }
    void setColor(Color3B color) { color_ = color; }
    BlendFunc blendFunc() const { return blendFunc_; }
    void setBlendFunc(BlendFunc func) { blendFunc_ = func; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    // The quads of this sprite in target pixels (one, or one per piece of a wrapped
    // rectangle), leaving out those off the target. A batch node gathers its sprites so.
    void appendQuads(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, const Renderer& renderer,
                     const AffineTransform& nodeToWorld) const;

private:
    std::shared_ptr<Texture2D> texture_;
    ui::Rect rect_;
    Color3B color_ = kWhite3B;
    BlendFunc blendFunc_ = kBlendFuncDefault;
};

}  // namespace engine
