#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A label. With rich text on, <color=#RRGGBB>, <size=N> and <b> change what follows up to their
// closing tag, or to the end of the text when it is missing.
class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s) { fontStyle_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool v) { supportRichText_ = v; }
    // Wrap long lines at the rectangle's width (else they overflow).
    bool wrap() const { return wrap_; }
    void SetWrap(bool v) { wrap_ = v; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v) { lineSpacing_ = v; }

    void Draw(Painter& painter, const UiSpace& space, float alpha) override;
    // The id of the <link> drawn under a screen point, empty when there is none.
    std::string FindLink(Vector2 screenPoint) const;
    float preferredWidth() const override;
    float preferredHeight() const override;
    std::string DumpInfo() const override { return "\"" + text_ + "\""; }

private:
    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool supportRichText_ = true;
    bool wrap_ = true;
    float lineSpacing_ = 1.f;
};

} // namespace engine
