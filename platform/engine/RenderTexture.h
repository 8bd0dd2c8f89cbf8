#pragma once
// Drawing into a texture: an RGBA8888 target whose sides are stored at the next power of
// two. Between begin and end, nodes and colour strips draw into it in engine coordinates,
// the drawing's y = 0 edge going to the texture's first row; a sprite on the texture shows
// that row at its top. The texture lives on after the target.

#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/ui/Geometry.h"

namespace engine {

class Node;
class Texture2D;

class RenderTexture {
public:
    // nullptr when the renderer has no render targets or the size is not positive.
    static std::shared_ptr<RenderTexture> renderTextureWithWidthAndHeight(int width, int height);

    explicit RenderTexture(std::shared_ptr<Texture2D> texture);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

    void begin();
    // Begins and clears the whole stored texture to the colour.
    void beginWithClear(Color4F color);
    // Draws the node and its children as the scene would, its position taken in the target.
    void visit(Node& node);
    // A triangle strip with one colour per vertex and no texture, blended with the default
    // blend function (source one, destination one minus source alpha).
    void drawColorStrip(const std::vector<ui::Point>& points, const std::vector<Color4F>& colors);
    void end();

private:
    std::shared_ptr<Texture2D> texture_;
    bool drawing_ = false;
};

}  // namespace engine
