#pragma once
// The frame-rate counter: frames a second over the last half second, drawn at the lower-left
// corner from the engine's digit image.

#include <memory>
#include <string>
#include <vector>

#include <SDL_render.h>

namespace engine {

class Renderer;
class Texture2D;

class FrameRateDisplay {
public:
    FrameRateDisplay();

    // Counts one frame of dt seconds.
    void frame(float dt);
    // The text shown, e.g. "60.0".
    const std::string& text() const { return text_; }
    void draw(Renderer& renderer);

private:
    std::shared_ptr<Texture2D> digits_;
    std::string text_ = "0.0";
    int frames_ = 0;
    float accumulated_ = 0.0f;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
