/*
 * Works out the size that rows, columns and grids ask for, and places their children.
 * PreferredSize measures from the children up, while SetLayoutChildren divides the size the group
 * has now, so that size must be settled first. Both measure from the top-left with y down, and
 * Place alone turns this into anchors and a pivot position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

RectTransform* LayoutGroup::Rect() const {
    return dynamic_cast<RectTransform*>(&transform());
}

// Keeps the order of the hierarchy, which is the order of placement. Skipped children take no slot
// and add no spacing.
std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().children())
        if (auto* rt = dynamic_cast<RectTransform*>(t))
            if (rt->gameObject().activeInHierarchy() && !LayoutUtility::IgnoresLayout(*rt))
                out.push_back(rt);
    return out;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height) {
    child.SetAnchorMin({0.f, 1.f});
    child.SetAnchorMax({0.f, 1.f});
    child.SetSizeDelta({width, height});
    Vector2 pivot = child.pivot();
    // The position is that of the pivot, with y up: x 10, y 20, size 100 by 40 and a centred pivot
    // give (60, -40).
    child.SetAnchoredPosition({x + width * pivot.x, -(y + height * (1.f - pivot.y))});
}

float LayoutGroup::AlignmentFraction(int axis) const {
    int index = static_cast<int>(childAlignment_);
    // Relies on TextAnchor running row by row, three to a row: value 5 gives 1 horizontally and
    // 0.5 vertically.
    int part = axis == 0 ? index % 3 : index / 3;
    return static_cast<float>(part) * 0.5f;
}

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis) const {
    if (control_[axis])
        return LayoutUtility::GetPreferredSize(child, axis);
    Vector2 s = child.size();
    return axis == 0 ? s.x : s.y;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    const RectOffset& p = padding();
    float pad = axis == 0 ? p.left + p.right : p.top + p.bottom;
    auto children = Children();
    float total = 0.f;
    // Children 100 and 50 wide with spacing 10 and no padding ask for a width of 160 in a row, but
    // 100 in a column.
    for (RectTransform* c : children)
        total = axis == mainAxis_ ? total + ChildSize(*c, axis) : std::max(total, ChildSize(*c, axis));
    if (axis == mainAxis_ && children.size() > 1)
        total += spacing_ * static_cast<float>(children.size() - 1);
    return pad + total;
}

void HorizontalOrVerticalLayoutGroup::SetLayoutChildren() {
    RectTransform* self = Rect();
    if (!self)
        return;
    auto children = Children();
    if (children.empty())
        return;
    const RectOffset& p = padding();
    Vector2 size = self->size();
    float inner[2] = {size.x - p.left - p.right, size.y - p.top - p.bottom};
    float start[2] = {p.left, p.top};
    int main = mainAxis_, cross = 1 - mainAxis_;
    auto n = static_cast<float>(children.size());

    std::vector<float> mainSizes;
    float used = spacing_ * (n - 1.f);
    for (RectTransform* c : children) {
        mainSizes.push_back(ChildSize(*c, main));
        used += mainSizes.back();
    }
    float extra = inner[main] - used;
    float slotExtra = 0.f, offset = 0.f;
    // If that row has 300 inside, 140 is left: controlled children grow by 70 each to 170 and 120,
    // others keep their size in slots 70 longer.
    if (extra > 0.f && expand_[main]) {
        if (control_[main])
            for (float& s : mainSizes)
                s += extra / n;
        else
            slotExtra = extra / n;
    } else {
        // Negative when the children overflow: 60 too much, centred, starts them 30 before the
        // inner edge, so both ends stick out equally.
        offset = extra * AlignmentFraction(main);
    }
    float at = start[main] + offset;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        float crossSize = control_[cross] && expand_[cross] ? inner[cross] : ChildSize(c, cross);
        float crossAt = start[cross] + (inner[cross] - crossSize) * AlignmentFraction(cross);
        float mainAt = at + slotExtra * AlignmentFraction(main);
        if (main == 0)
            Place(c, mainAt, crossAt, mainSizes[i], crossSize);
        else
            Place(c, crossAt, mainAt, crossSize, mainSizes[i]);
        at += mainSizes[i] + slotExtra + spacing_;
    }
}

int GridLayoutGroup::Columns(size_t count, float width) const {
    if (constraint_ == Constraint::FixedColumnCount)
        return constraintCount_;
    if (constraint_ == Constraint::FixedRowCount)
        return std::max(1, static_cast<int>(std::ceil(static_cast<float>(count) / constraintCount_)));
    float inner = width - padding().left - padding().right;
    // A row of n cells has n - 1 gaps, hence the one spacing added: 320 inside with cells of 100
    // and spacing 10 gives 330 / 110, so 3. The 0.001 keeps rounding from losing a column that
    // fits exactly.
    return std::max(1,
                    static_cast<int>(std::floor((inner + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
}

float GridLayoutGroup::PreferredSize(int axis) const {
    auto children = Children();
    size_t n = children.size();
    const RectOffset& p = padding();
    if (axis == 0) {
        // A flexible grid asks for a nearly square block, 3 columns for 7 children. Fixed
        // constraints don't read the width, so 0 will do.
        int cols = constraint_ == Constraint::Flexible
                       ? std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))))
                       : Columns(n, 0.f);
        return p.left + p.right + cols * cellSize_.x + std::max(0, cols - 1) * spacing_.x;
    }
    RectTransform* self = Rect();
    // The height follows from the current width, so a new width must be set before asking.
    int cols = Columns(n, self ? self->size().x : 0.f);
    int rows = n == 0 ? 0 : static_cast<int>((n + static_cast<size_t>(cols) - 1) / static_cast<size_t>(cols));
    return p.top + p.bottom + rows * cellSize_.y + std::max(0, rows - 1) * spacing_.y;
}

void GridLayoutGroup::SetLayoutChildren() {
    RectTransform* self = Rect();
    if (!self)
        return;
    auto children = Children();
    if (children.empty())
        return;
    Vector2 size = self->size();
    // Columns beyond the number of children are dropped, so alignment acts on the cells in use.
    int cols = std::min(Columns(children.size(), size.x), static_cast<int>(children.size()));
    int rows =
        static_cast<int>((children.size() + static_cast<size_t>(cols) - 1) / static_cast<size_t>(cols));
    const RectOffset& p = padding();
    float blockW = cols * cellSize_.x + (cols - 1) * spacing_.x;
    float blockH = rows * cellSize_.y + (rows - 1) * spacing_.y;
    float x0 = p.left + (size.x - p.left - p.right - blockW) * AlignmentFraction(0);
    float y0 = p.top + (size.y - p.top - p.bottom - blockH) * AlignmentFraction(1);
    for (size_t i = 0; i < children.size(); ++i) {
        // With 3 columns, child 5 goes to column 2 of row 1; a short last row starts at the
        // block's left.
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        Place(*children[i], x0 + col * (cellSize_.x + spacing_.x), y0 + row * (cellSize_.y + spacing_.y),
              cellSize_.x, cellSize_.y);
    }
}

} // namespace engine
