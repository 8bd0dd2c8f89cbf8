#pragma once
// Drawing on SDL's renderer in engine coordinates. A target is the view's content, with
// engine y running up from its bottom row, or a render texture, whose first row is the
// drawing's y = 0. Everything is drawn as geometry; each call counts as one draw call.

#include <vector>

#include <SDL_render.h>

#include "platform/engine/AffineTransform.h"
#include "platform/engine/BlendFunc.h"
#include "platform/engine/Color.h"
#include "platform/ui/Geometry.h"

namespace engine {

class Texture2D;

class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer = nullptr) : renderer_(renderer) {}

    SDL_Renderer* sdl() const { return renderer_; }
    void setSDLRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

    // Draws into a texture (nullptr: the renderer's own output) of the given size in points;
    // flipY: engine y = 0 is the target's bottom row. Targets nest; with none pushed the
    // target is empty and everything is culled.
    void pushTarget(SDL_Texture* texture, ui::Size size, bool flipY);
    void popTarget();

    // An engine point in the target's pixels.
    SDL_FPoint toTarget(ui::Point p) const {
        const Target& t = current();
        return {p.x, t.flipY ? t.size.height - p.y : p.y};
    }
    // Whether a box of target pixels overlaps the target.
    bool overlapsTarget(float minX, float minY, float maxX, float maxY) const {
        const Target& t = current();
        return maxX > 0.0f && maxY > 0.0f && minX < t.size.width && minY < t.size.height;
    }

    // Triangles with per-vertex colours, from a texture or from the colours alone. Nothing
    // is drawn, and no call counted, for no triangles.
    void drawGeometry(const Texture2D* texture, BlendFunc blend, const std::vector<SDL_Vertex>& vertices,
                      const std::vector<int>& indices);

    int drawCalls() const { return drawCalls_; }
    void resetDrawCalls() { drawCalls_ = 0; }

private:
    struct Target {
        SDL_Texture* texture = nullptr;
        ui::Size size;
        bool flipY = true;
    };
    const Target& current() const { return targets_.empty() ? defaultTarget_ : targets_.back(); }

    SDL_Renderer* renderer_;
    std::vector<Target> targets_;
    Target defaultTarget_;
    int drawCalls_ = 0;
};

// Each component from 0 to 1 as a byte, rounded (clamped outside the range).
SDL_Color ToSDLColor(Color4F color);

// An axis-aligned rectangle in a node's space with the texture coordinates of its corners:
// (u0, v0) at its top left, (u1, v1) at its bottom right.
struct LocalQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    SDL_Color color;
};

// Appends the quad's two triangles in target pixels; false, and nothing appended, when it
// lies wholly outside the target.
bool AppendQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, const Renderer& renderer,
                const AffineTransform& nodeToWorld, const LocalQuad& quad);

}  // namespace engine
