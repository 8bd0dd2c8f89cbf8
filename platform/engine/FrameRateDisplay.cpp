/*
 * Averages whole frames over at least half a second, then draws the result as one batch of
 * textured quads, a cell of the digit strip for each character.
 */
#include "platform/engine/FrameRateDisplay.h"

#include "platform/engine/BuiltinImages.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/TextureCache.h"
#include "platform/foundation/Format.h"

namespace engine {

namespace {
constexpr float kUpdateInterval = 0.5f;
constexpr float kMargin = 2.0f;

// '7' gives 7; '-' gives -3, which draw() leaves out.
int glyphIndex(char c) { return c == '.' ? 10 : c - '0'; }
}  // namespace

FrameRateDisplay::FrameRateDisplay()
    : digits_(TextureCache::sharedTextureCache().addGenerated("engine_fps_digits", DrawDigitsImage)) {}

void FrameRateDisplay::frame(float dt) {
    ++frames_;
    accumulated_ += dt;
    // Frames of 0.3 s update the text at every second one: 2 / 0.6 s shows "3.3".
    if (accumulated_ < kUpdateInterval) return;
    text_ = foundation::StringWithFormat("%.1f", double(frames_) / double(accumulated_));
    frames_ = 0;
    accumulated_ = 0.0f;
}

void FrameRateDisplay::draw(Renderer& renderer) {
    if (!digits_) return;
    vertices_.clear();
    indices_.clear();
    const float texW = float(digits_->pixelsWide());
    float x = kMargin;
    for (char c : text_) {
        const int g = glyphIndex(c);
        if (g < 0 || g >= kDigitGlyphs) continue;
        // Glyph 7 spans pixels 70 to 80 of the strip, divided by the texture's width; "60.0"
        // starts its cells at x 2, 12, 22 and 32.
        const float u0 = float(g * kDigitWidth) / texW, u1 = float((g + 1) * kDigitWidth) / texW;
        AppendQuad(vertices_, indices_, renderer, AffineTransform::identity(),
                   {x, kMargin, x + kDigitWidth, kMargin + kDigitHeight, u0, 0.0f, u1, 1.0f, {255, 255, 255, 255}});
        x += kDigitWidth;
    }
    renderer.drawGeometry(digits_.get(), kBlendFuncDefault, vertices_, indices_);
}

}  // namespace engine
