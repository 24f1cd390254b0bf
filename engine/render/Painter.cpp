#include "engine/render/Painter.h"

#include "engine/math/Mathf.h"
#include "engine/render/Font.h"
#include "engine/render/SvgRasterCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kCircleSegments = 40;
constexpr uint64_t kTextKeepFrames = 120;

Vector2 MapUnit(const Quad& q, Vector2 u) {
    // Bilinear over the quad, exact for the parallelograms every transform produces.
    Vector2 bottom = q[0] + (q[3] - q[0]) * u.x;
    Vector2 top = q[1] + (q[2] - q[1]) * u.x;
    return bottom + (top - bottom) * u.y;
}

float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

float Luminance(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f));
}

uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}

// Source over destination, 8-bit channels.
void Blend(uint32_t& dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a == 0)
        return;
    if (a == 255) {
        dst = Pack(r, g, b, 255);
        return;
    }
    uint32_t inv = 255 - a;
    uint32_t dr = dst & 0xFF, dg = (dst >> 8) & 0xFF, db = (dst >> 16) & 0xFF, da = dst >> 24;
    dst = Pack((r * a + dr * inv + 127) / 255, (g * a + dg * inv + 127) / 255, (b * a + db * inv + 127) / 255,
               a + (da * inv + 127) / 255);
}

// The first pixel whose centre lies at or past a coordinate, kept within the frame's reach.
int ToPixel(float v, int limit) {
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::ceil(std::clamp(v, -1.f, static_cast<float>(limit) + 1.f) - 0.5f));
}

} // namespace

Painter::Painter(int width, int height) {
    SetSize(width, height);
}

void Painter::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Pack(0, 0, 0, 255));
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
    Clear(clear);
}

void Painter::Clear(Color color) {
    std::fill(pixels_.begin(), pixels_.end(), Pack(Byte(color.r), Byte(color.g), Byte(color.b), 255));
}

Painter::Bounds Painter::ClipBounds() const {
    Bounds b{0, 0, width_, height_};
    if (!clips_.empty()) {
        const Rect& r = clips_.back();
        b.x0 = std::max(b.x0, ToPixel(r.xMin(), width_));
        b.x1 = std::min(b.x1, ToPixel(r.xMax(), width_));
        b.y0 = std::max(b.y0, ToPixel(static_cast<float>(height_) - r.yMax(), height_));
        b.y1 = std::min(b.y1, ToPixel(static_cast<float>(height_) - r.yMin(), height_));
    }
    return b;
}

// Visits the pixels whose centres lie inside a convex polygon given in screen pixels (y up).
template <class Shade> void Painter::Scan(const std::vector<Vector2>& screen, Shade shade) {
    if (screen.size() < 3)
        return;
    Bounds clip = ClipBounds();
    float top = 1e30f, bottom = -1e30f;
    std::vector<Vector2> rows(screen.size());
    for (size_t i = 0; i < screen.size(); ++i) {
        // Degenerate views (a zero-sized camera or scale) give no finite place to draw.
        if (!std::isfinite(screen[i].x) || !std::isfinite(screen[i].y))
            return;
        rows[i] = {screen[i].x, static_cast<float>(height_) - screen[i].y};
        top = std::min(top, rows[i].y);
        bottom = std::max(bottom, rows[i].y);
    }
    int r0 = std::max(clip.y0, ToPixel(top, height_));
    int r1 = std::min(clip.y1, ToPixel(bottom, height_));
    for (int r = r0; r < r1; ++r) {
        float yc = static_cast<float>(r) + 0.5f, xmin = 1e30f, xmax = -1e30f;
        for (size_t i = 0; i < rows.size(); ++i) {
            Vector2 a = rows[i], b = rows[(i + 1) % rows.size()];
            if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y)) {
                float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
                xmin = std::min(xmin, x);
                xmax = std::max(xmax, x);
            }
        }
        if (xmin > xmax)
            continue;
        int c0 = std::max(clip.x0, ToPixel(xmin, width_));
        int c1 = std::min(clip.x1, ToPixel(xmax, width_));
        uint32_t* line = pixels_.data() + static_cast<size_t>(r) * static_cast<size_t>(width_);
        for (int c = c0; c < c1; ++c)
            shade(line[c], static_cast<float>(c) + 0.5f, static_cast<float>(height_) - yc);
    }
}

std::vector<Vector2> Painter::ShapePolygon(SpriteShape shape) {
    switch (shape) {
    case SpriteShape::Circle: {
        std::vector<Vector2> p;
        for (int i = 0; i < kCircleSegments; ++i) {
            float a = 2.f * Mathf::PI * static_cast<float>(i) / kCircleSegments;
            p.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        return p;
    }
    case SpriteShape::Triangle:
        return {{0.f, 0.f}, {1.f, 0.f}, {0.5f, 1.f}};
    case SpriteShape::Diamond:
        return {{0.5f, 0.f}, {1.f, 0.5f}, {0.5f, 1.f}, {0.f, 0.5f}};
    case SpriteShape::Rect:
        break;
    }
    return {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
}

std::vector<Vector2> Painter::Clip(const std::vector<Vector2>& subject, const std::vector<Vector2>& clip) {
    std::vector<Vector2> out = subject;
    for (size_t i = 0; i < clip.size() && !out.empty(); ++i) {
        Vector2 a = clip[i], b = clip[(i + 1) % clip.size()];
        std::vector<Vector2> in = std::move(out);
        out.clear();
        for (size_t j = 0; j < in.size(); ++j) {
            Vector2 p = in[j], q = in[(j + 1) % in.size()];
            float cp = Cross(a, b, p), cq = Cross(a, b, q);
            if (cp >= 0.f)
                out.push_back(p);
            if ((cp >= 0.f) != (cq >= 0.f))
                out.push_back(p + (q - p) * (cp / (cp - cq)));
        }
    }
    return out;
}

void Painter::FillUnitPolygon(const std::vector<Vector2>& unit, const Quad& quad, Color color,
                              const SpriteImage* image, Rect uv, bool gray) {
    if (unit.size() < 3 || color.a <= 0.f)
        return;
    if (!image && gray) {
        float l = Luminance(color);
        color = {l, l, l, color.a};
    }
    std::vector<Vector2> screen;
    screen.reserve(unit.size());
    for (Vector2 u : unit)
        screen.push_back(MapUnit(quad, u));
    uint32_t cr = Byte(color.r), cg = Byte(color.g), cb = Byte(color.b), ca = Byte(color.a);
    if (!image || image->width <= 0 || image->height <= 0) {
        Scan(screen, [&](uint32_t& px, float, float) { Blend(px, cr, cg, cb, ca); });
        return;
    }
    // Unit coordinates of a screen point: invert the quad's parallelogram.
    Vector2 o = quad[0], eu = quad[3] - quad[0], ev = quad[1] - quad[0];
    float det = eu.x * ev.y - eu.y * ev.x;
    if (std::fabs(det) < 1e-6f)
        return;
    const int w = image->width, h = image->height;
    const uint8_t* texels = image->rgba.data();
    Scan(screen, [&](uint32_t& px, float x, float y) {
        float dx = x - o.x, dy = y - o.y;
        float u = (dx * ev.y - dy * ev.x) / det, v = (eu.x * dy - eu.y * dx) / det;
        float tu = uv.x + u * uv.width, tv = uv.y + v * uv.height;
        int tx = std::clamp(static_cast<int>(std::floor(tu * static_cast<float>(w))), 0, w - 1);
        int ty = std::clamp(static_cast<int>(std::floor((1.f - tv) * static_cast<float>(h))), 0, h - 1);
        const uint8_t* t =
            texels + (static_cast<size_t>(ty) * static_cast<size_t>(w) + static_cast<size_t>(tx)) * 4;
        uint32_t r = t[0], g = t[1], b = t[2];
        if (gray)
            r = g = b = (299 * r + 587 * g + 114 * b) / 1000;
        Blend(px, r * cr / 255, g * cg / 255, b * cb / 255, t[3] * ca / 255);
    });
}

void Painter::FillPolygon(const std::vector<Vector2>& screen, Color color) {
    if (color.a <= 0.f)
        return;
    uint32_t cr = Byte(color.r), cg = Byte(color.g), cb = Byte(color.b), ca = Byte(color.a);
    Scan(screen, [&](uint32_t& px, float, float) { Blend(px, cr, cg, cb, ca); });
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
        auto poly = ShapePolygon(SpriteShape::Rect);
        FillUnitPolygon(unitClip ? Clip(poly, *unitClip) : poly, quad, tint, nullptr, {0.f, 0.f, 1.f, 1.f},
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
                FillUnitPolygon(cell, quad, tint, image.get(), {u0 - xs[i], v0 - ys[j], 1.f, 1.f}, gray);
            }
        return;
    }
    auto poly = ShapePolygon(sprite->shape);
    if (unitClip)
        poly = Clip(poly, *unitClip);
    Color fill = sprite->color * tint;
    FillUnitPolygon(poly, quad, fill, nullptr, {0.f, 0.f, 1.f, 1.f}, gray);
    if (sprite->label.empty() || unitClip)
        return;
    float w = Vector2::Distance(quad[0], quad[3]), h = Vector2::Distance(quad[0], quad[1]);
    float px = std::min(h * 0.25f, 28.f);
    Vector2 measured = Font::Measure(sprite->label, static_cast<int>(px), false);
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
    if (utf8.empty() || color.a <= 0.f || !std::isfinite(topLeft.x) || !std::isfinite(topLeft.y) ||
        std::fabs(topLeft.x) > 1e6f || std::fabs(topLeft.y) > 1e6f)
        return;
    auto key = std::make_tuple(utf8, pixelSize, bold);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* font = Font::Get(pixelSize, bold);
        if (!font)
            return;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Surface* s = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(rendered);
        if (!s)
            return;
        Glyphs g;
        g.w = s->w;
        g.h = s->h;
        g.alpha.resize(static_cast<size_t>(g.w) * static_cast<size_t>(g.h));
        for (int y = 0; y < g.h; ++y) {
            const auto* src = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
            for (int x = 0; x < g.w; ++x)
                g.alpha[static_cast<size_t>(y) * g.w + x] = src[x * 4 + 3];
        }
        SDL_FreeSurface(s);
        it = texts_.emplace(key, std::move(g)).first;
    }
    Glyphs& g = it->second;
    g.lastUsed = frame_;
    Bounds clip = ClipBounds();
    int left = static_cast<int>(std::lround(topLeft.x));
    int top = static_cast<int>(std::lround(static_cast<float>(height_) - topLeft.y));
    uint32_t cr = Byte(color.r), cg = Byte(color.g), cb = Byte(color.b), ca = Byte(color.a);
    for (int y = std::max(0, clip.y0 - top); y < g.h && top + y < clip.y1; ++y) {
        uint32_t* row = pixels_.data() + static_cast<size_t>(top + y) * static_cast<size_t>(width_);
        for (int x = std::max(0, clip.x0 - left); x < g.w && left + x < clip.x1; ++x)
            if (uint32_t a = g.alpha[static_cast<size_t>(y) * g.w + x])
                Blend(row[left + x], cr, cg, cb, a * ca / 255);
    }
}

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
