#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
};

// Places the active children of its rectangle; children that ignore layout are left alone.
class LayoutGroup : public Behaviour, public ILayoutController {
public:
    RectOffset& padding() { return padding_; }
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset p) { padding_ = p; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

    virtual float PreferredSize(int axis) const = 0;
    virtual float MinSize(int axis) const { return PreferredSize(axis); }

protected:
    std::vector<RectTransform*> Children() const;
    RectTransform* Rect() const;
    // Puts a child with its top-left corner at (x, y) from the parent's top-left, with this size.
    static void Place(RectTransform& child, float x, float y, float width, float height);
    // 0, 0.5 or 1 along an axis (0 horizontal: left to right; 1 vertical: top to bottom).
    float AlignmentFraction(int axis) const;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

// A row (horizontal) or a column (vertical) of children with spacing between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool v) { control_[0] = v; }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool v) { control_[1] = v; }
    bool childForceExpandWidth() const { return expand_[0]; }
    void SetChildForceExpandWidth(bool v) { expand_[0] = v; }
    bool childForceExpandHeight() const { return expand_[1]; }
    void SetChildForceExpandHeight(bool v) { expand_[1] = v; }

    float PreferredSize(int axis) const override;
    void SetLayoutChildren() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    float ChildSize(const RectTransform& child, int axis) const;
    int mainAxis_;
    float spacing_ = 0.f;
    bool control_[2] = {false, false};
    bool expand_[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

// Children in cells of one size, filled row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { cellSize_ = s; }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { spacing_ = s; }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c) { constraint_ = c; }
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

    float PreferredSize(int axis) const override;
    void SetLayoutChildren() override;

private:
    int Columns(size_t count, float width) const;

    Vector2 cellSize_{100.f, 100.f};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace engine
