#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/PaintList.h"
#include "engine/render/Sprite.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

// Four screen corners of a drawn rectangle: bottom-left, top-left, top-right, bottom-right.
using Quad = std::array<Vector2, 4>;

// Draws into its own RGBA frame in screen pixels with y up. Everything is rasterised here, in
// software, so the window and the off-screen target show the same pixels at the same cost. Shapes
// are convex polygons given in the unit square of a quad, so rotated and flipped sprites, fills and
// placeholder shapes all take one path.
//
// Drawing calls between BeginFrame and EndFrame are recorded; EndFrame compares them with the frame
// last drawn and rasterises only the part that changed, in bands on several threads. The pixels keep
// the last frame, so what did not change is neither repainted nor, by the window, uploaded again.
class Painter final {
public:
    Painter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    void SetSize(int width, int height);
    // Rows from the top, 4 bytes a pixel in R, G, B, A order: the frame of the last EndFrame.
    const uint8_t* pixels() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
    // The colour of a pixel, y up from the bottom edge; clear outside the frame.
    Color PixelAt(int x, int y) const;
    // The pixels the last EndFrame changed (rows from the top); empty when the frame was the same.
    PixelBox changed() const { return changed_; }

    void BeginFrame(Color clear);
    // Draws the frame recorded since BeginFrame.
    void EndFrame();
    // Called with each band EndFrame has drawn, on the thread that drew it (the window copies it out
    // while it is in the cache). Bands do not overlap; the sink must touch nothing else shared.
    void SetBandSink(std::function<void(const PixelBox&)> sink) { bandSink_ = std::move(sink); }
    void Clear(Color color);

    // A convex polygon in the quad's unit square (0,0 bottom-left), in a colour or an image's
    // pixels (uv maps the unit square onto the image, y up).
    void FillUnitPolygon(const std::vector<Vector2>& unit, const Quad& quad, Color color,
                         const std::shared_ptr<const SpriteImage>& image = nullptr,
                         Rect uv = {0.f, 0.f, 1.f, 1.f}, bool gray = false);
    // A convex polygon in screen pixels.
    void FillPolygon(const std::vector<Vector2>& screen, Color color);
    // A thick line from a to b, its width changing from one end to the other (screen pixels).
    void FillSegment(Vector2 a, Vector2 b, float widthA, float widthB, Color color);
    // A sprite over the quad: its image when it has one (SVG art rasterised at the quad's size), else
    // its placeholder shape and label.
    // `unitClip` limits it to a convex part of the quad (fills).
    void DrawSprite(const Sprite* sprite, const Quad& quad, Color tint, Vector2 uvOffset = {},
                    bool gray = false, const std::vector<Vector2>* unitClip = nullptr);
    // One line of text at its pixel size with its top-left corner at a screen point.
    void DrawText(const std::string& utf8, int pixelSize, bool bold, Vector2 topLeft, Color color);

    void PushClip(Rect screen);
    void PopClip();

    // The polygon of a placeholder shape in the unit square.
    static const std::vector<Vector2>& ShapePolygon(SpriteShape shape);
    // Convex polygon clipped by a convex polygon (both counter-clockwise).
    static std::vector<Vector2> Clip(const std::vector<Vector2>& subject, const std::vector<Vector2>& clip);

private:
    struct Glyphs {
        std::shared_ptr<const GlyphImage> image;
        uint64_t lastUsed = 0;
    };
    PixelBox ClipBounds() const;
    // Records a polygon step; its vertices in screen pixels, y up.
    void Record(PaintOp op, const std::vector<Vector2>& screen);
    PixelBox Damage() const;

    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
    uint64_t frame_ = 0;
    std::map<std::tuple<std::string, int, bool>, Glyphs> texts_;
    std::vector<Rect> clips_;
    PaintList recording_;
    PaintList drawn_; // what the pixels show
    bool drawnValid_ = false;
    PixelBox changed_;
    std::function<void(const PixelBox&)> bandSink_;
};

} // namespace engine
