#include "engine/render/Painter.h"

#include "engine/math/Mathf.h"
#include "engine/render/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kCircleSegments = 40;
constexpr uint64_t kTextKeepFrames = 120;

SDL_Color ToSdl(Color c) {
    auto b = [](float v) {
        return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f));
    };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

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

} // namespace

Painter::Painter(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
    for (auto& [key, t] : images_)
        SDL_DestroyTexture(t);
    for (auto& [key, e] : texts_)
        SDL_DestroyTexture(e.texture);
}

void Painter::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void Painter::BeginFrame(Color clear) {
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    clips_.clear();
    ApplyClip();
    Clear(clear);
}

void Painter::Clear(Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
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

SDL_Texture* Painter::TextureOf(const SpriteImage& image, bool gray) {
    auto key = std::make_pair(&image, gray);
    if (auto it = images_.find(key); it != images_.end())
        return it->second;
    std::vector<uint8_t> pixels = image.rgba;
    if (gray)
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
            auto l =
                static_cast<uint8_t>(0.299f * pixels[i] + 0.587f * pixels[i + 1] + 0.114f * pixels[i + 2]);
            pixels[i] = pixels[i + 1] = pixels[i + 2] = l;
        }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    if (t) {
        SDL_UpdateTexture(t, nullptr, pixels.data(), image.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    images_[key] = t;
    return t;
}

void Painter::FillUnitPolygon(const std::vector<Vector2>& unit, const Quad& quad, Color color,
                              const SpriteImage* image, Rect uv, bool gray) {
    if (unit.size() < 3 || color.a <= 0.f || clippedAway())
        return;
    SDL_Texture* texture = image ? TextureOf(*image, gray) : nullptr;
    if (!image && gray) {
        float l = Luminance(color);
        color = {l, l, l, color.a};
    }
    SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> v;
    v.reserve(unit.size());
    for (Vector2 u : unit) {
        Vector2 s = MapUnit(quad, u);
        float tu = uv.x + u.x * uv.width, tv = uv.y + u.y * uv.height;
        v.push_back({{s.x, static_cast<float>(height_) - s.y}, c, {tu, 1.f - tv}});
    }
    std::vector<int> idx;
    for (size_t i = 1; i + 1 < v.size(); ++i)
        idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

void Painter::FillPolygon(const std::vector<Vector2>& screen, Color color) {
    Quad identity{Vector2{0.f, 0.f}, Vector2{0.f, 1.f}, Vector2{1.f, 1.f}, Vector2{1.f, 0.f}};
    FillUnitPolygon(screen, identity, color);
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
    if (sprite->image) {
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
                FillUnitPolygon(cell, quad, tint, sprite->image.get(), {u0 - xs[i], v0 - ys[j], 1.f, 1.f},
                                gray);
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
    DrawText(sprite->label, size, false, {anchor.x - measured.x / 2.f, anchor.y + measured.y / 2.f}, 1.f,
             ink);
}

void Painter::DrawText(const std::string& utf8, int pixelSize, bool bold, Vector2 topLeft, float scale,
                       Color color) {
    if (utf8.empty() || color.a <= 0.f || clippedAway())
        return;
    auto key = std::make_tuple(utf8, pixelSize, bold);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* font = Font::Get(pixelSize, bold);
        if (!font)
            return;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s)
            return;
        TextEntry e;
        e.texture = SDL_CreateTextureFromSurface(renderer_, s);
        e.w = s->w;
        e.h = s->h;
        SDL_FreeSurface(s);
        if (!e.texture)
            return;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        it = texts_.emplace(key, e).first;
    }
    it->second.lastUsed = frame_;
    SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(it->second.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(it->second.texture, c.a);
    SDL_FRect dst{topLeft.x, static_cast<float>(height_) - topLeft.y,
                  static_cast<float>(it->second.w) * scale, static_cast<float>(it->second.h) * scale};
    SDL_RenderCopyF(renderer_, it->second.texture, nullptr, &dst);
}

void Painter::PushClip(Rect screen) {
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        float x0 = std::max(o.xMin(), screen.xMin()), y0 = std::max(o.yMin(), screen.yMin());
        float x1 = std::min(o.xMax(), screen.xMax()), y1 = std::min(o.yMax(), screen.yMax());
        screen = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    clips_.push_back(screen);
    ApplyClip();
}

void Painter::PopClip() {
    if (!clips_.empty())
        clips_.pop_back();
    ApplyClip();
}

void Painter::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    SDL_Rect c{static_cast<int>(std::floor(r.x)),
               static_cast<int>(std::floor(static_cast<float>(height_) - r.yMax())),
               static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
    SDL_RenderSetClipRect(renderer_, &c);
}

} // namespace engine
