/*
 * Supplies the box arithmetic and the step comparison by which two recorded frames are told apart.
 * Same looks first at the fields common to all steps, then at those of the step's kind, and at the
 * polygon's vertices last.
 */
#include "engine/render/PaintList.h"

#include <algorithm>

namespace engine {
namespace {

// Vector2's own == forgives tiny differences; a step is the same only when bit for bit equal.
bool Exact(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

} // namespace

PixelBox PixelBox::Intersect(const PixelBox& o) const {
    // Boxes that do not meet come out with an end at or before its start, which empty()
    // recognises.
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelBox PixelBox::Union(const PixelBox& o) const {
    if (empty())
        return o;
    if (o.empty())
        return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

void PaintList::Clear() {
    ops.clear();
    points.clear();
    keep.clear();
}

bool PaintList::Same(size_t i, const PaintList& other, size_t j) const {
    const PaintOp& p = ops[i];
    const PaintOp& q = other.ops[j];
    if (p.kind != q.kind || p.gray != q.gray || p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a ||
        p.clip != q.clip || p.box != q.box || p.count != q.count)
        return false;
    switch (p.kind) {
    case PaintOp::Kind::Clear:
        return true;
    case PaintOp::Kind::Text:
        // Pictures are compared by address: both lists keep theirs alive, so one address cannot
        // stand for two pictures.
        return p.glyphs == q.glyphs && p.left == q.left && p.top == q.top;
    case PaintOp::Kind::Image:
        if (p.image != q.image || !Exact(p.origin, q.origin) || !Exact(p.eu, q.eu) || !Exact(p.ev, q.ev) ||
            p.det != q.det || p.uv.x != q.uv.x || p.uv.y != q.uv.y || p.uv.width != q.uv.width ||
            p.uv.height != q.uv.height)
            return false;
        break;
    case PaintOp::Kind::Fill:
        break;
    }
    // The offsets may differ between the lists, so the vertices are compared and not their places;
    // the counts are equal by now.
    return std::equal(points.begin() + p.first, points.begin() + p.first + p.count,
                      other.points.begin() + q.first, Exact);
}

} // namespace engine
