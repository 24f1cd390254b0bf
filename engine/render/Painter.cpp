/*
 * Turns drawing calls into a list of steps and leaves the pixels alone until EndFrame. Sprites,
 * fills and lines end up as polygons through Record, which clips their bounds and flips y, while
 * text goes in as a cached picture of its coverage. BeginFrame must come first, as it empties the
 * clip stack and the list, and EndFrame swaps the finished list into drawn_, the reference for the
 * next comparison. Each list shares ownership of the pictures its steps point to, so dropping one
 * from the text cache does not disturb a recorded frame.
 */
#include "engine/render/Painter.h"

#include "engine/math/Mathf.h"
#include "engine/render/BandPool.h"
#include "engine/render/Font.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/SvgRasterCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kCircleSegments = 40;
// Frames a rendered line of text may go unused before BeginFrame drops it.
constexpr uint64_t kTextKeepFrames = 120;
// Bands thinner than this cost more to hand out than they save.
constexpr int kMinBandRows = 16;

Vector2 MapUnit(const Quad& q, Vector2 u) {
    // Bilinear over the quad, exact for the parallelograms every transform produces.
    Vector2 bottom = q[0] + (q[3] - q[0]) * u.x;
    Vector2 top = q[1] + (q[2] - q[1]) * u.x;
    return bottom + (top - bottom) * u.y;
}

// Positive when p lies to the left of the way from a to b with y up: (0,0), (1,0) and (0,1) give
// 1. Clip takes that side as the inside.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

float Luminance(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f));
}

// The first pixel whose centre lies at or past a coordinate, kept within the frame's reach.
int ToPixel(float v, int limit) {
    if (std::isnan(v))
        return 0;
    // Pixel i has its centre at i + 0.5, so 2.5 gives 2 and 2.6 gives 3. Clamping comes before the
    // cast, as a float beyond the range of int has no defined conversion.
    return static_cast<int>(std::ceil(std::clamp(v, -1.f, static_cast<float>(limit) + 1.f) - 0.5f));
}

} // namespace

Painter::Painter(int width, int height) {
    SetSize(width, height);
}

void Painter::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0xFF000000u);
    // The old steps no longer describe these pixels, so the next EndFrame repaints the whole
    // frame.
    drawnValid_ = false;
}

Color Painter::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return Color::clear();
    uint32_t p =
        pixels_[static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    return {(p & 0xFF) / 255.f, ((p >> 8) & 0xFF) / 255.f, ((p >> 16) & 0xFF) / 255.f, (p >> 24) / 255.f};
}

void Painter::BeginFrame(Color clear) {
    ++frame_;
    std::erase_if(texts_, [this](const auto& e) { return frame_ - e.second.lastUsed > kTextKeepFrames; });
    clips_.clear();
    recording_.Clear();
    Clear(clear);
}

// Fills the frame opaque whatever the colour's alpha and the clip in force. As its box is the
// frame, a changed colour repaints everything.
void Painter::Clear(Color color) {
    PaintOp op;
    op.kind = PaintOp::Kind::Clear;
    op.r = Byte(color.r);
    op.g = Byte(color.g);
    op.b = Byte(color.b);
    op.a = 255;
    op.clip = op.box = {0, 0, width_, height_};
    recording_.ops.push_back(op);
}

PixelBox Painter::ClipBounds() const {
    PixelBox b{0, 0, width_, height_};
    if (!clips_.empty()) {
        const Rect& r = clips_.back();
        b.x0 = std::max(b.x0, ToPixel(r.xMin(), width_));
        b.x1 = std::min(b.x1, ToPixel(r.xMax(), width_));
        // Screen y runs up and rows run down, so yMax gives the first row: a clip from 20 to 60 in
        // a frame 100 high covers rows 40 to 80, the end excluded.
        b.y0 = std::max(b.y0, ToPixel(static_cast<float>(height_) - r.yMax(), height_));
        b.y1 = std::min(b.y1, ToPixel(static_cast<float>(height_) - r.yMin(), height_));
    }
    return b;
}

// Takes the step with its colour and kind set, and adds its clip, box and vertices. Fewer than
// three points, a point that is not finite or a box outside the clip record nothing, so callers
// cannot assume a step was added.
void Painter::Record(PaintOp op, const std::vector<Vector2>& screen) {
    if (screen.size() < 3)
        return;
    float top = 1e30f, bottom = -1e30f, left = 1e30f, right = -1e30f;
    for (Vector2 p : screen) {
        // Degenerate views (a zero-sized camera or scale) give no finite place to draw.
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return;
        float row = static_cast<float>(height_) - p.y;
        top = std::min(top, row);
        bottom = std::max(bottom, row);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    op.clip = ClipBounds();
    op.box = PixelBox{ToPixel(left, width_), ToPixel(top, height_), ToPixel(right, width_),
                      ToPixel(bottom, height_)}
                 .Intersect(op.clip);
    if (op.box.empty())
        return;
    op.first = static_cast<uint32_t>(recording_.points.size());
    op.count = static_cast<uint32_t>(screen.size());
    for (Vector2 p : screen)
        recording_.points.push_back({p.x, static_cast<float>(height_) - p.y});
    recording_.ops.push_back(op);
}

// Steps alike at both ends of the two lists draw alike; the pixels any other step of either touches
// may differ.
PixelBox Painter::Damage() const {
    if (!drawnValid_)
        return {0, 0, width_, height_};
    const size_t n = recording_.ops.size(), m = drawn_.ops.size();
    size_t head = 0;
    while (head < n && head < m && recording_.Same(head, drawn_, head))
        ++head;
    size_t tail = 0;
    // The limits keep the tail from counting a step the head has taken. For A, B, C against A, C
    // the head is 1 and the tail 1, which leaves the box of B alone to repaint.
    while (tail < n - head && tail < m - head && recording_.Same(n - 1 - tail, drawn_, m - 1 - tail))
        ++tail;
    PixelBox damage;
    for (size_t i = head; i < n - tail; ++i)
        damage = damage.Union(recording_.ops[i].box);
    // What the old frame drew here must be covered too, or a step that moved or went away would
    // leave its pixels behind.
    for (size_t i = head; i < m - tail; ++i)
        damage = damage.Union(drawn_.ops[i].box);
    return damage;
}

void Painter::EndFrame() {
    changed_ = Damage();
    if (!changed_.empty()) {
        const PixelBox area = changed_;
        const int rows = area.y1 - area.y0;
        const int bands = std::clamp(rows / kMinBandRows, 1, BandPool::width() * 4);
        // The bands read recording_ and the locals by reference, so all of them must be done
        // before the swap below.
        BandPool::Run(bands, [&](int i) {
            PixelBox band = area;
            // Shared integer edges leave no gap or overlap: 100 rows in 6 bands split at 0, 16,
            // 33, 50, 66, 83 and 100.
            band.y0 = area.y0 + rows * i / bands;
            band.y1 = area.y0 + rows * (i + 1) / bands;
            Rasteriser::Run(recording_, pixels_.data(), width_, height_, band);
            if (bandSink_)
                bandSink_(band);
        });
    }
    std::swap(drawn_, recording_);
    drawnValid_ = true;
    recording_.Clear();
}

const std::vector<Vector2>& Painter::ShapePolygon(SpriteShape shape) {
    // Built once, on the first call. Like the shapes below it runs counter-clockwise, as Clip
    // requires.
    static const std::vector<Vector2> circle = [] {
        std::vector<Vector2> p;
        for (int i = 0; i < kCircleSegments; ++i) {
            float a = 2.f * Mathf::PI * static_cast<float>(i) / kCircleSegments;
            p.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        return p;
    }();
    static const std::vector<Vector2> triangle{{0.f, 0.f}, {1.f, 0.f}, {0.5f, 1.f}};
    static const std::vector<Vector2> diamond{{0.5f, 0.f}, {1.f, 0.5f}, {0.5f, 1.f}, {0.f, 0.5f}};
    static const std::vector<Vector2> rect{{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    switch (shape) {
    case SpriteShape::Circle:
        return circle;
    case SpriteShape::Triangle:
        return triangle;
    case SpriteShape::Diamond:
        return diamond;
    case SpriteShape::Rect:
        break;
    }
    return rect;
}

std::vector<Vector2> Painter::Clip(const std::vector<Vector2>& subject, const std::vector<Vector2>& clip) {
    std::vector<Vector2> out = subject;
    // Cuts the polygon down by one clip edge after another, each pass reading the last one's
    // result, and stops once nothing is left.
    for (size_t i = 0; i < clip.size() && !out.empty(); ++i) {
        Vector2 a = clip[i], b = clip[(i + 1) % clip.size()];
        std::vector<Vector2> in = std::move(out);
        out.clear();
        for (size_t j = 0; j < in.size(); ++j) {
            Vector2 p = in[j], q = in[(j + 1) % in.size()];
            float cp = Cross(a, b, p), cq = Cross(a, b, q);
            if (cp >= 0.f)
                out.push_back(p);
            // An edge that changes sides adds the point where it crosses: cp 3 and cq -1 put it
            // 3/4 of the way to q. The signs differ, so the divisor is not zero.
            if ((cp >= 0.f) != (cq >= 0.f))
                out.push_back(p + (q - p) * (cp / (cp - cq)));
        }
    }
    return out;
}

void Painter::FillUnitPolygon(const std::vector<Vector2>& unit, const Quad& quad, Color color,
                              const std::shared_ptr<const SpriteImage>& image, Rect uv, bool gray) {
    if (unit.size() < 3 || color.a <= 0.f)
        return;
    // Plain colours are greyed here; for an image the flag travels with the step, since the colour
    // is just its tint.
    if (!image && gray) {
        float l = Luminance(color);
        color = {l, l, l, color.a};
    }
    std::vector<Vector2> screen;
    screen.reserve(unit.size());
    for (Vector2 u : unit)
        screen.push_back(MapUnit(quad, u));
    PaintOp op;
    op.r = Byte(color.r);
    op.g = Byte(color.g);
    op.b = Byte(color.b);
    op.a = Byte(color.a);
    if (!image || image->width <= 0 || image->height <= 0) {
        Record(op, screen);
        return;
    }
    // Unit coordinates of a screen point: invert the quad's parallelogram.
    op.origin = quad[0];
    op.eu = quad[3] - quad[0];
    op.ev = quad[1] - quad[0];
    // The parallelogram's signed area, negative for a flipped quad. Near zero the quad has
    // collapsed to a line or a point and cannot be inverted.
    op.det = op.eu.x * op.ev.y - op.eu.y * op.ev.x;
    if (std::fabs(op.det) < 1e-6f)
        return;
    op.kind = PaintOp::Kind::Image;
    op.image = image.get();
    op.uv = uv;
    op.gray = gray;
    // Record may drop the step, and then no picture needs keeping.
    size_t before = recording_.ops.size();
    Record(op, screen);
    if (recording_.ops.size() > before)
        recording_.keep.push_back(image);
}

void Painter::FillPolygon(const std::vector<Vector2>& screen, Color color) {
    if (color.a <= 0.f)
        return;
    PaintOp op;
    op.r = Byte(color.r);
    op.g = Byte(color.g);
    op.b = Byte(color.b);
    op.a = Byte(color.a);
    Record(op, screen);
}

void Painter::FillSegment(Vector2 a, Vector2 b, float widthA, float widthB, Color color) {
    Vector2 d = (b - a).normalized();
    if (d.sqrMagnitude() == 0.f)
        return;
    Vector2 n{-d.y, d.x};
    FillPolygon(
        {a - n * (widthA / 2.f), b - n * (widthB / 2.f), b + n * (widthB / 2.f), a + n * (widthA / 2.f)},
        color);
}

void Painter::DrawSprite(const Sprite* sprite, const Quad& quad, Color tint, Vector2 uvOffset, bool gray,
                         const std::vector<Vector2>* unitClip) {
    if (!sprite) {
        const auto& rect = ShapePolygon(SpriteShape::Rect);
        FillUnitPolygon(unitClip ? Clip(rect, *unitClip) : rect, quad, tint, nullptr, {0.f, 0.f, 1.f, 1.f},
                        gray);
        return;
    }
    std::shared_ptr<const SpriteImage> image = sprite->image;
    if (sprite->svg) {
        image = SvgRasterCache::Get(sprite->svg, Vector2::Distance(quad[0], quad[3]),
                                    Vector2::Distance(quad[0], quad[1]));
        if (!image)
            return; // smaller than a pixel
    }
    if (image) {
        // A texture offset scrolls the picture: split the quad where the repeated image wraps.
        float ox = uvOffset.x - std::floor(uvOffset.x), oy = uvOffset.y - std::floor(uvOffset.y);
        std::vector<float> xs{0.f}, ys{0.f};
        // With ox 0.25 the cuts are 0, 0.75 and 1: the first cell shows the image from 0.25 to 1,
        // the second from 0 to 0.25. Offsets in both directions give four cells.
        if (ox > 0.f)
            xs.push_back(1.f - ox);
        if (oy > 0.f)
            ys.push_back(1.f - oy);
        xs.push_back(1.f);
        ys.push_back(1.f);
        for (size_t i = 0; i + 1 < xs.size(); ++i)
            for (size_t j = 0; j + 1 < ys.size(); ++j) {
                std::vector<Vector2> cell{
                    {xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}};
                if (unitClip)
                    cell = Clip(cell, *unitClip);
                float u0 = xs[i] + ox - (xs[i] + ox >= 1.f ? 1.f : 0.f);
                float v0 = ys[j] + oy - (ys[j] + oy >= 1.f ? 1.f : 0.f);
                // Each cell maps to the image by a pure shift of its unit coordinates.
                FillUnitPolygon(cell, quad, tint, image, {u0 - xs[i], v0 - ys[j], 1.f, 1.f}, gray);
            }
        return;
    }
    Color fill = sprite->color * tint;
    const auto& shape = ShapePolygon(sprite->shape);
    FillUnitPolygon(unitClip ? Clip(shape, *unitClip) : shape, quad, fill, nullptr, {0.f, 0.f, 1.f, 1.f},
                    gray);
    // DrawText knows no unit clip, so a partial fill goes without its label.
    if (sprite->label.empty() || unitClip)
        return;
    float w = Vector2::Distance(quad[0], quad[3]), h = Vector2::Distance(quad[0], quad[1]);
    float px = std::min(h * 0.25f, 28.f);
    Vector2 measured = Font::Measure(sprite->label, static_cast<int>(px), false);
    // Shrinks the label to 90% of the width: one 120 wide at 24 pixels on a quad 100 wide comes to
    // 24 * 90 / 120 = 18.
    if (measured.x > w * 0.9f && measured.x > 0.f)
        px *= w * 0.9f / measured.x;
    if (px < 7.f)
        return;
    int size = static_cast<int>(px);
    measured = Font::Measure(sprite->label, size, false);
    // The label sits low, so the middle of a placeholder always shows its colour.
    Vector2 anchor = MapUnit(quad, {0.5f, 0.22f});
    Color ink = Luminance(fill) > 0.55f ? Color::black() : Color::white();
    ink.a = fill.a;
    DrawText(sprite->label, size, false, {anchor.x - measured.x / 2.f, anchor.y + measured.y / 2.f}, ink);
}

void Painter::DrawText(const std::string& utf8, int pixelSize, bool bold, Vector2 topLeft, Color color) {
    // The limit of a million keeps the rounding to int below within range.
    if (utf8.empty() || color.a <= 0.f || !std::isfinite(topLeft.x) || !std::isfinite(topLeft.y) ||
        std::fabs(topLeft.x) > 1e6f || std::fabs(topLeft.y) > 1e6f)
        return;
    // Colour is not part of the key: the text is rendered white and its alpha alone kept, so one
    // picture serves different colours.
    auto key = std::make_tuple(utf8, pixelSize, bold);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* font = Font::Get(pixelSize, bold);
        if (!font)
            return;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        // Converting fixes the byte order, so alpha is the fourth byte below whatever format the
        // text came in.
        SDL_Surface* s = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(rendered);
        if (!s)
            return;
        auto glyphs = std::make_shared<GlyphImage>();
        glyphs->w = s->w;
        glyphs->h = s->h;
        glyphs->alpha.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
        for (int y = 0; y < s->h; ++y) {
            const auto* src = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
            for (int x = 0; x < s->w; ++x)
                glyphs->alpha[static_cast<size_t>(y) * s->w + x] = src[x * 4 + 3];
        }
        SDL_FreeSurface(s);
        it = texts_.emplace(key, Glyphs{std::move(glyphs), 0}).first;
    }
    Glyphs& g = it->second;
    g.lastUsed = frame_;
    PaintOp op;
    op.kind = PaintOp::Kind::Text;
    op.r = Byte(color.r);
    op.g = Byte(color.g);
    op.b = Byte(color.b);
    op.a = Byte(color.a);
    op.glyphs = g.image.get();
    op.left = static_cast<int>(std::lround(topLeft.x));
    op.top = static_cast<int>(std::lround(static_cast<float>(height_) - topLeft.y));
    op.clip = ClipBounds();
    op.box = PixelBox{op.left, op.top, op.left + g.image->w, op.top + g.image->h}.Intersect(op.clip);
    if (op.box.empty())
        return;
    recording_.ops.push_back(op);
    recording_.keep.push_back(g.image);
}

// Stores the overlap with the clip beneath, so the top entry holds for the whole stack. Without
// overlap its size is 0, and polygons and text are dropped until it is popped.
void Painter::PushClip(Rect screen) {
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        float x0 = std::max(o.xMin(), screen.xMin()), y0 = std::max(o.yMin(), screen.yMin());
        float x1 = std::min(o.xMax(), screen.xMax()), y1 = std::min(o.yMax(), screen.yMax());
        screen = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    clips_.push_back(screen);
}

void Painter::PopClip() {
    if (!clips_.empty())
        clips_.pop_back();
}

} // namespace engine
