/*
 * Draws a sprite into the element's screen quad. Draw takes the corners, shrinks them to the
 * sprite's aspect if asked, multiplies the tints and hands the quad to the Painter, once for a
 * whole image or once per piece for a partial fill. FillPieces works in the unit square, so its
 * pieces don't depend on where the quad lies or how large it is.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// The chord between two rays of length 2 stays 2 * cos(15 degrees), about 1.93, from the centre,
// beyond the square's farthest corner at 1.41. Pieces wider than 90 degrees could cut corners off
// the fill.
constexpr float kPieceDegrees = 30.f;

std::vector<Vector2> Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

Vector2 Ray(Vector2 centre, float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    return {centre.x + 2.f * std::cos(a), centre.y + 2.f * std::sin(a)};
}

// Convex pieces of the unit square that a fill of `amount` covers.
std::vector<std::vector<Vector2>> FillPieces(Image::FillMethod method, int origin, float amount,
                                             bool clockwise) {
    using M = Image::FillMethod;
    // An amount of 0.25 covers x from 0 to 0.25, or from 0.75 to 1 with origin 1.
    if (method == M::Horizontal)
        return {origin == 1 ? Box(1.f - amount, 0.f, 1.f, 1.f) : Box(0.f, 0.f, amount, 1.f)};
    if (method == M::Vertical)
        return {origin == 1 ? Box(0.f, 1.f - amount, 1.f, 1.f) : Box(0.f, 0.f, 1.f, amount)};

    Vector2 centre{0.5f, 0.5f};
    float start = 0.f, sweep = 360.f;
    if (method == M::Radial360) {
        static constexpr float starts[] = {-90.f, 0.f, 90.f, 180.f};
        start = starts[Mathf::Clamp(origin, 0, 3)];
    } else if (method == M::Radial180) {
        // The centre is the middle of the origin's edge, and the start is where a clockwise sweep
        // enters the square: from the bottom it runs from 180 down to 0.
        static constexpr Vector2 centres[] = {{0.5f, 0.f}, {1.f, 0.5f}, {0.5f, 1.f}, {0.f, 0.5f}};
        static constexpr float starts[] = {180.f, 270.f, 0.f, 90.f};
        int o = Mathf::Clamp(origin, 0, 3);
        centre = centres[o];
        start = starts[o];
        sweep = 180.f;
    } else {
        static constexpr Vector2 centres[] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
        static constexpr float starts[] = {90.f, 0.f, 270.f, 180.f};
        int o = Mathf::Clamp(origin, 0, 3);
        centre = centres[o];
        start = starts[o];
        sweep = 90.f;
    }
    // Counter-clockwise fills grow from the other end of the arc.
    float ccwStart = method == M::Radial360 ? start : start - sweep;
    float total = sweep * amount;
    std::vector<std::vector<Vector2>> pieces;
    // A quarter of Radial360 is 90 degrees, so three pieces; clockwise from -90 the first spans
    // -120 to -90. The last piece may be narrower.
    for (float done = 0.f; done < total; done += kPieceDegrees) {
        float step = std::min(kPieceDegrees, total - done);
        float a0, a1;
        // Both branches keep a0 below a1, so the triangles wind counter-clockwise like Box.
        if (clockwise) {
            a1 = start - done;
            a0 = a1 - step;
        } else {
            a0 = ccwStart + done;
            a1 = a0 + step;
        }
        pieces.push_back(Painter::Clip({centre, Ray(centre, a0), Ray(centre, a1)}, Box(0.f, 0.f, 1.f, 1.f)));
    }
    return pieces;
}

} // namespace

void Image::SetFillAmount(float v) {
    fillAmount_ = Mathf::Clamp01(v);
}

void Image::SetNativeSize() {
    if (!sprite_)
        return;
    if (RectTransform* rt = rectTransform()) {
        // Anchors brought together let the size delta stand for the whole size, whatever the
        // parent's.
        rt->SetAnchorMax(rt->anchorMin());
        rt->SetSizeDelta(sprite_->size);
    }
}

void Image::Draw(Painter& painter, const UiSpace& space, float alpha) {
    Quad quad = ScreenCorners(space);
    if (preserveAspect_ && sprite_ && sprite_->size.y > 0.f) {
        float w = Vector2::Distance(quad[0], quad[3]), h = Vector2::Distance(quad[0], quad[1]);
        float want = sprite_->size.x / sprite_->size.y;
        if (h > 0.f && w > 0.f) {
            Vector2 c = (quad[0] + quad[2]) * 0.5f;
            // Only one side shrinks: a square sprite in a 200 by 100 quad gives sx 0.5 and sy 1,
            // in a 100 by 200 quad sx 1 and sy 0.5.
            float sx = want * h < w ? want * h / w : 1.f, sy = want * h < w ? 1.f : w / (want * h);
            for (auto& p : quad)
                p = c + Vector2{(p.x - c.x) * sx, (p.y - c.y) * sy};
        }
    }
    Color tint = color();
    // A graphic that isn't the Selectable's target keeps its own colour, even on the same object.
    if (auto* s = GetComponent<Selectable>(); s && s->targetGraphic() == this)
        tint = tint * s->CurrentTint();
    tint = tint * material().color;
    tint.a *= alpha;
    if (type_ == Type::Filled && fillAmount_ < 1.f) {
        if (fillAmount_ <= 0.f)
            return;
        for (const auto& piece : FillPieces(fillMethod_, fillOrigin_, fillAmount_, fillClockwise_))
            painter.DrawSprite(sprite_, quad, tint, material().mainTextureOffset, material().grayscale,
                               &piece);
        return;
    }
    painter.DrawSprite(sprite_, quad, tint, material().mainTextureOffset, material().grayscale);
}

std::string Image::DumpInfo() const {
    std::string out = "sprite=" + (sprite_ ? sprite_->name : std::string("none"));
    if (type_ == Type::Filled) {
        char buf[32];
        std::snprintf(buf, sizeof buf, " fill=%.2f", fillAmount_);
        out += buf;
    }
    if (!raycastTarget())
        out += " no-raycast";
    return out;
}

} // namespace engine
