#pragma once
// Draws all its sprites in one call from its texture. It takes only sprites on that very
// texture; its children keep their z-order, tags and transforms.

#include <memory>
#include <string>
#include <vector>

#include <SDL_render.h>

#include "platform/engine/BlendFunc.h"
#include "platform/engine/Node.h"

namespace engine {

class Sprite;
class Texture2D;

class SpriteBatchNode : public Node {
public:
    // nullptr when the image can't be loaded.
    static std::shared_ptr<SpriteBatchNode> batchNodeWithFile(const std::string& file);
    static std::shared_ptr<SpriteBatchNode> batchNodeWithTexture(std::shared_ptr<Texture2D> texture);

    explicit SpriteBatchNode(std::shared_ptr<Texture2D> texture);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    BlendFunc blendFunc() const { return blendFunc_; }
    void setBlendFunc(BlendFunc func) { blendFunc_ = func; }

    // Refuses a missing child, a node that is no sprite and a sprite on another texture.
    bool addChild(std::shared_ptr<Node> child, int z = 0, int tag = kNodeTagInvalid) override;

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    void gather(const Node& node, const Renderer& renderer, const AffineTransform& parentToWorld);

    std::shared_ptr<Texture2D> texture_;
    BlendFunc blendFunc_ = kBlendFuncDefault;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
