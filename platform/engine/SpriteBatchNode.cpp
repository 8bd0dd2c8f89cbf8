/*
 * Collects the quads of a whole subtree of sprites and draws them with a single geometry call.
 * addChild keeps direct children to sprites on the batch's texture. visit then empties the buffers
 * and lets gather walk the tree, composing transforms on the way down, before it submits the
 * result.
 */
#include "platform/engine/SpriteBatchNode.h"

#include "platform/engine/Renderer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextureCache.h"

namespace engine {

std::shared_ptr<SpriteBatchNode> SpriteBatchNode::batchNodeWithFile(const std::string& file) {
    return batchNodeWithTexture(TextureCache::sharedTextureCache().addImage(file));
}

std::shared_ptr<SpriteBatchNode> SpriteBatchNode::batchNodeWithTexture(std::shared_ptr<Texture2D> texture) {
    if (!texture) return nullptr;
    return std::make_shared<SpriteBatchNode>(std::move(texture));
}

SpriteBatchNode::SpriteBatchNode(std::shared_ptr<Texture2D> texture) : texture_(std::move(texture)) {}

bool SpriteBatchNode::addChild(std::shared_ptr<Node> child, int z, int tag) {
    // The cast yields null for a null child as well, so one test covers both cases.
    const auto* sprite = dynamic_cast<const Sprite*>(child.get());
    if (!sprite || sprite->texture() != texture_) return false;
    return Node::addChild(std::move(child), z, tag);
}

void SpriteBatchNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible()) return;
    vertices_.clear();
    indices_.clear();
    const AffineTransform world = parentToWorld.concat(nodeToParentTransform());
    for (const auto& child : children()) gather(*child, renderer, world);
    renderer.drawGeometry(texture_.get(), blendFunc_, vertices_, indices_);
}

void SpriteBatchNode::gather(const Node& node, const Renderer& renderer, const AffineTransform& parentToWorld) {
    // A hidden node hides its whole subtree.
    if (!node.visible()) return;
    const AffineTransform world = parentToWorld.concat(node.nodeToParentTransform());
    const auto& children = node.children();
    // Quads appended later cover earlier ones. With five children and a split of 2, the order is
    // children 0 and 1, the node itself, then 2 to 4.
    const std::size_t split = node.firstNonNegativeChild();
    for (std::size_t i = 0; i < split; ++i) gather(*children[i], renderer, world);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        sprite->appendQuads(vertices_, indices_, renderer, world);
    }
    for (std::size_t i = split; i < children.size(); ++i) gather(*children[i], renderer, world);
}

}  // namespace engine
