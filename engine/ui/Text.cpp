/*
 * Turns a label's string into styled runs, has TextLayout break them into lines, and places the
 * result in the rectangle by its alignment. Layout happens in the label's own units and is scaled
 * to pixels only when placed. Draw and FindLink repeat the same placement arithmetic, so a change
 * to one must be made in the other or links stop matching what is seen.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

#include <cmath>

namespace engine {
namespace {

bool IsBold(FontStyle s) {
    return s == FontStyle::Bold || s == FontStyle::BoldAndItalic;
}

// With rich text off the whole string becomes one run, so tags appear as plain characters.
std::vector<TextRun> RunsOf(const Text& t, Color color) {
    if (t.supportRichText())
        return RichText::Parse(t.text(), color, t.fontSize(), IsBold(t.fontStyle()));
    return {TextRun{t.text(), color, t.fontSize(), IsBold(t.fontStyle())}};
}

// Column and Row depend on the order of TextAnchor: three per row, left to right, upper row first.
// MiddleRight is 5, giving column 2 and row 1.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}

int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

} // namespace

float Text::preferredWidth() const {
    // A width of 0 turns wrapping off, so this is the width of the longest unwrapped line.
    return TextLayout::Build(RunsOf(*this, color()), 0.f, lineSpacing_).width;
}

float Text::preferredHeight() const {
    // Depends on the rectangle's current width when wrapping, so the width must be settled before
    // the height is asked for.
    float width = wrap_ && rectTransform() ? rectTransform()->size().x : 0.f;
    return TextLayout::Build(RunsOf(*this, color()), width, lineSpacing_).height;
}

void Text::Draw(Painter& painter, const UiSpace& space, float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty())
        return;
    Rect r = rt->rect();
    Quad q = ScreenCorners(space);
    float screenHeight = Vector2::Distance(q[0], q[1]);
    // Pixels per label unit, taken from the length of one side on screen. A rectangle without
    // height falls back to 1.
    float scale = r.height > 0.f ? screenHeight / r.height : 1.f;
    if (scale <= 0.f)
        return;
    Color base = color() * material().color;
    base.a *= alpha;
    TextLayout layout = TextLayout::Build(RunsOf(*this, base), wrap_ ? r.width : 0.f, lineSpacing_);

    int row = Row(alignment_), column = Column(alignment_);
    // Top of the text block, measured up from the bottom edge. For a height of 100 and a layout of
    // 40 it is 100, 70 or 40 for upper, middle and lower.
    float y = row == 0 ? r.height : row == 1 ? (r.height + layout.height) / 2.f : layout.height;
    for (const TextLayout::Line& line : layout.lines) {
        float x = column == 0 ? 0.f : column == 1 ? (r.width - line.width) / 2.f : r.width - line.width;
        for (const TextLayout::Piece& p : line.pieces) {
            int pixels = static_cast<int>(std::lround(static_cast<float>(p.size) * scale));
            if (pixels <= 0)
                continue;
            // Lowers smaller pieces so that baselines line up: ascent 12 in a line of ascent 20
            // starts 8 units down.
            float top = y - (line.ascent - p.ascent);
            Vector2 at{q[0].x + (x + p.x) * scale, q[0].y + top * scale};
            painter.DrawText(p.text, pixels, p.bold, at, p.color);
        }
        y -= line.height;
    }
}

// Walks the pieces the way Draw places them.
std::string Text::FindLink(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    const Canvas* c = canvas();
    if (!rt || !c || text_.empty())
        return {};
    Rect r = rt->rect();
    Quad q = ScreenCorners(c->space());
    float scale = r.height > 0.f ? Vector2::Distance(q[0], q[1]) / r.height : 1.f;
    if (scale <= 0.f)
        return {};
    TextLayout layout = TextLayout::Build(RunsOf(*this, color()), wrap_ ? r.width : 0.f, lineSpacing_);
    int row = Row(alignment_), column = Column(alignment_);
    float y = row == 0 ? r.height : row == 1 ? (r.height + layout.height) / 2.f : layout.height;
    for (const TextLayout::Line& line : layout.lines) {
        float x = column == 0 ? 0.f : column == 1 ? (r.width - line.width) / 2.f : r.width - line.width;
        float top = q[0].y + y * scale, bottom = q[0].y + (y - line.height) * scale;
        // The whole line height counts as a hit, not just the glyphs. Both edges are inclusive, so
        // a point on the border of two lines is tested against the upper one first.
        if (screenPoint.y <= top && screenPoint.y >= bottom) {
            for (const TextLayout::Piece& p : line.pieces) {
                float left = q[0].x + (x + p.x) * scale;
                if (!p.link.empty() && screenPoint.x >= left && screenPoint.x <= left + p.width * scale)
                    return p.link;
            }
        }
        y -= line.height;
    }
    return {};
}

} // namespace engine
