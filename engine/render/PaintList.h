#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Pixels of a frame, rows from the top, ends exclusive.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelBox Intersect(const PixelBox& o) const;
    PixelBox Union(const PixelBox& o) const;
    bool operator==(const PixelBox&) const = default;
};

// Coverage of one line of text, rows from the top.
struct GlyphImage {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> alpha;
};

// One drawing step of a frame, recorded on the main thread and rasterised later, band by band.
struct PaintOp {
    enum class Kind : uint8_t { Clear, Fill, Image, Text };
    Kind kind = Kind::Fill;
    bool gray = false;
    uint8_t r = 0, g = 0, b = 0, a = 0;
    PixelBox clip; // the clip in force, within the frame
    PixelBox box;  // every pixel the step may touch lies here
    // Fill and Image: a convex polygon, its vertices in the list with y in rows from the top.
    uint32_t first = 0, count = 0;
    // Image: the quad's parallelogram (screen pixels, y up) and where the unit square lies in the image.
    const SpriteImage* image = nullptr;
    Vector2 origin, eu, ev;
    float det = 0.f;
    Rect uv;
    // Text: the glyphs' top-left pixel.
    const GlyphImage* glyphs = nullptr;
    int left = 0, top = 0;
};

// The steps of one frame, holding the pictures they read for as long as the list lives.
struct PaintList {
    std::vector<PaintOp> ops;
    std::vector<Vector2> points;
    std::vector<std::shared_ptr<const void>> keep;

    void Clear();
    // Whether step i of this list draws exactly what step j of the other does.
    bool Same(size_t i, const PaintList& other, size_t j) const;
};

} // namespace engine
