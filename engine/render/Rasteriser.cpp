/*
 * Draws a paint list into a 32-bit frame in software, step by step in list order, so later steps
 * cover earlier ones. Run clips each step's box to the requested area and passes the remainder to
 * the routine for its kind. Fill and Image share Scan, which reduces a convex polygon to one span
 * of columns a row and lets a callback colour it, while Text walks a coverage mask. The frame is
 * blended in place, and the only state kept between calls is a pair of span buffers for each
 * thread.
 */
#include "engine/render/Rasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Each channel must already be within 0 to 255, as a larger value would spill into the next one.
// Opaque red packs to 0xFF0000FF.
uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}

// Source over destination, 8-bit channels.
[[gnu::always_inline]] inline void Blend(uint32_t& dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a == 0)
        return;
    if (a == 255) {
        dst = Pack(r, g, b, 255);
        return;
    }
    // Adding 127 before the division rounds to the nearest value. Red 200 at alpha 128 over red
    // 100 gives (25600 + 12700 + 127) / 255 = 150, and an opaque destination stays opaque: 128 +
    // 127 = 255.
    uint32_t inv = 255 - a;
    uint32_t dr = dst & 0xFF, dg = (dst >> 8) & 0xFF, db = (dst >> 16) & 0xFF, da = dst >> 24;
    dst = Pack((r * a + dr * inv + 127) / 255, (g * a + dg * inv + 127) / 255, (b * a + db * inv + 127) / 255,
               a + (da * inv + 127) / 255);
}

// Sets a run of pixels to one value, four at a store (a plain loop stays scalar at -O2).
void FillRun(uint32_t* p, uint32_t* end, uint32_t value) {
    using Four = uint32_t __attribute__((vector_size(16)));
    const Four four = {value, value, value, value};
    // Storing through memcpy allows a run to start at any pixel, not just at a 16-byte boundary.
    // The loop after it sets the last 0 to 3 pixels.
    for (; end - p >= 4; p += 4)
        std::memcpy(p, &four, sizeof four);
    for (; p < end; ++p)
        *p = value;
}

// Visits the pixels of the area whose centres lie inside a convex polygon (y in rows from the top):
// shade(row, first column, end column, row index). Each edge marks the rows it crosses, so a row
// costs the same however many edges the polygon has.
template <class Shade>
void Scan(const Vector2* rows, uint32_t n, PixelBox area, int width, int height, uint32_t* pixels,
          Shade shade) {
    float top = 1e30f, bottom = -1e30f;
    for (uint32_t i = 0; i < n; ++i) {
        top = std::min(top, rows[i].y);
        bottom = std::max(bottom, rows[i].y);
    }
    const int r0 = std::max(area.y0, ToPixel(top, height));
    const int r1 = std::min(area.y1, ToPixel(bottom, height));
    if (r0 >= r1)
        return;
    // Reused between polygons to save allocations, and thread_local so that bands drawn in
    // parallel do not share them. Index 0 stands for row r0. The extreme start values leave left
    // above right in a row that no edge crosses, which the last loop skips.
    thread_local std::vector<float> lefts, rights;
    const size_t span = static_cast<size_t>(r1 - r0);
    lefts.assign(span, 1e30f);
    rights.assign(span, -1e30f);
    for (uint32_t i = 0; i < n; ++i) {
        const Vector2 a = rows[i], b = rows[(i + 1) % n];
        // A level edge has no row to mark, and the slope below would divide by zero.
        if (a.y == b.y)
            continue;
        const float lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
        // Rows whose centre yc has lo <= yc < hi; found by estimate, settled by the exact test.
        int first = std::max(r0, ToPixel(lo, height) - 1);
        int last = std::min(r1, ToPixel(hi, height) + 1);
        for (int r = first; r < last; ++r) {
            const float yc = static_cast<float>(r) + 0.5f;
            // The half-open test counts a corner lying on a row centre once where one edge ends
            // and the next goes on. With edges from y 1 to 2.5 and from 2.5 to 4, row 2 (centre
            // 2.5) belongs to the second alone.
            if (!(lo <= yc && yc < hi))
                continue;
            // Where the edge meets the row centre: from (0, 0) to (10, 4), row 1 has yc = 1.5 and
            // x = 3.75.
            const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
            const size_t k = static_cast<size_t>(r - r0);
            lefts[k] = std::min(lefts[k], x);
            rights[k] = std::max(rights[k], x);
        }
    }
    for (int r = r0; r < r1; ++r) {
        const size_t k = static_cast<size_t>(r - r0);
        if (lefts[k] > rights[k])
            continue;
        int c0 = std::max(area.x0, ToPixel(lefts[k], width));
        int c1 = std::min(area.x1, ToPixel(rights[k], width));
        if (c0 < c1)
            shade(pixels + static_cast<size_t>(r) * static_cast<size_t>(width), c0, c1, r);
    }
}

// An opaque colour hides what lies below, so its spans are stored outright; other alphas have to
// read and blend each pixel.
void Fill(const PaintOp& op, const Vector2* rows, PixelBox area, int width, int height, uint32_t* pixels) {
    const uint32_t r = op.r, g = op.g, b = op.b, a = op.a;
    Scan(rows, op.count, area, width, height, pixels, [&](uint32_t* line, int c0, int c1, int) {
        if (a == 255) {
            FillRun(line + c0, line + c1, Pack(r, g, b, 255));
            return;
        }
        for (int c = c0; c < c1; ++c)
            Blend(line[c], r, g, b, a);
    });
}

void Image(const PaintOp& op, const Vector2* rows, PixelBox area, int width, int height, uint32_t* pixels) {
    const SpriteImage& image = *op.image;
    const int w = image.width, h = image.height;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const uint8_t* texels = image.rgba.data();
    const uint32_t cr = op.r, cg = op.g, cb = op.b, ca = op.a;
    // Without tint, fade or graying the texel can be used as it is, which spares the
    // multiplications for each pixel.
    const bool plain = cr == 255 && cg == 255 && cb == 255 && ca == 255 && !op.gray;
    const Vector2 o = op.origin, eu = op.eu, ev = op.ev;
    const float det = op.det;
    const Rect uv = op.uv;
    const bool gray = op.gray;
    // Texel coordinates are affine in the screen point: along a row they move by a fixed step.
    const float stepX = uv.width * fw * ev.y / det, stepY = uv.height * fh * eu.y / det;
    Scan(rows, op.count, area, width, height, pixels, [&](uint32_t* line, int c0, int c1, int row) {
        // op.origin counts y upwards while rows count down, hence the flip: in a frame 100 high,
        // row 0 has its centre at y = 99.5. baseY flips uv in the same way, since image rows also
        // run from the top.
        const float dy = static_cast<float>(height) - (static_cast<float>(row) + 0.5f) - o.y;
        const float baseX = uv.x * fw - uv.width * fw * dy * ev.x / det;
        const float baseY = fh * (1.f - uv.y) - uv.height * fh * eu.x * dy / det;
        // Along the row in 16.16 fixed point: one add a pixel, and the shift floors negatives too.
        const float dx0 = static_cast<float>(c0) + 0.5f - o.x;
        int64_t fx = std::llround((baseX + stepX * dx0) * 65536.f),
                fy = std::llround((baseY + stepY * dx0) * 65536.f);
        const int64_t sx = std::llround(stepX * 65536.f), sy = std::llround(stepY * 65536.f);
        for (int c = c0; c < c1; ++c, fx += sx, fy += sy) {
            // Rounding or a uv outside 0 to 1 can land beyond the image, so the edge texel is
            // repeated: in an image 4 wide, column 4 becomes 3 and column -1 becomes 0.
            const int tx = static_cast<int>(std::clamp<int64_t>(fx >> 16, 0, w - 1));
            const int ty = static_cast<int>(std::clamp<int64_t>(fy >> 16, 0, h - 1));
            const uint8_t* t =
                texels + (static_cast<size_t>(ty) * static_cast<size_t>(w) + static_cast<size_t>(tx)) * 4;
            uint32_t texel;
            std::memcpy(&texel, t, sizeof texel);
            if (texel >> 24 == 0)
                continue;
            if (plain) {
                // An opaque texel is already the pixel to store.
                if (texel >> 24 == 255)
                    line[c] = texel;
                else
                    Blend(line[c], t[0], t[1], t[2], t[3]);
                continue;
            }
            // Graying comes before the tint, so op's colour still shows on a gray picture. The
            // weights add up to 1000, which keeps the result within 255; pure red becomes 76.
            uint32_t r = t[0], g = t[1], b = t[2];
            if (gray)
                r = g = b = (299 * r + 587 * g + 114 * b) / 1000;
            Blend(line[c], r * cr / 255, g * cg / 255, b * cb / 255, t[3] * ca / 255);
        }
    });
}

void Text(const PaintOp& op, PixelBox area, int width, uint32_t* pixels) {
    const GlyphImage& g = *op.glyphs;
    PixelBox box = op.box.Intersect(area);
    const uint32_t cr = op.r, cg = op.g, cb = op.b, ca = op.a;
    for (int y = box.y0; y < box.y1; ++y) {
        uint32_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(width);
        // The mask's top left corner lies at frame pixel (op.left, op.top), so with left = 10,
        // frame column 13 reads mask column 3. op.box must therefore stay within the mask.
        const uint8_t* coverage = g.alpha.data() + static_cast<size_t>(y - op.top) * static_cast<size_t>(g.w);
        for (int x = box.x0; x < box.x1; ++x)
            if (uint32_t a = coverage[x - op.left])
                Blend(row[x], cr, cg, cb, a * ca / 255);
    }
}

} // namespace

// `pixels` is the start of the whole frame even when `area` is one band, because rows are
// addressed by their number in the frame. `area` must lie within the frame.
void Rasteriser::Run(const PaintList& list, uint32_t* pixels, int width, int height, PixelBox area) {
    for (const PaintOp& op : list.ops) {
        PixelBox reach = op.box.Intersect(area);
        if (reach.empty())
            continue;
        switch (op.kind) {
        case PaintOp::Kind::Clear:
            for (int y = reach.y0; y < reach.y1; ++y) {
                uint32_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(width);
                // Clear overwrites without blending; op.a plays no part and the pixels end up
                // opaque.
                FillRun(row + reach.x0, row + reach.x1, Pack(op.r, op.g, op.b, 255));
            }
            break;
        case PaintOp::Kind::Fill:
            Fill(op, list.points.data() + op.first, reach, width, height, pixels);
            break;
        case PaintOp::Kind::Image:
            Image(op, list.points.data() + op.first, reach, width, height, pixels);
            break;
        case PaintOp::Kind::Text:
            Text(op, reach, width, pixels);
            break;
        }
    }
}

} // namespace engine
