/*
 * Builds the tweens that animate component properties. Each factory supplies a getter and a setter
 * for one property, Bound wraps them in a Tweener tied to the component, and Start receives the
 * result. The lambdas hold plain references to the component, so they may run only while it
 * exists.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

// T has to be named by the caller, because it cannot be deduced from a lambda passed as a
// std::function. Target is deduced from the component.
template <class T, class Target>
std::shared_ptr<detail::TweenCore> Bound(Target& target, std::function<T()> get, std::function<void(T)> set,
                                         T end, float duration) {
    auto core = std::make_shared<detail::Tweener<T>>(std::move(get), std::move(set), end, duration);
    core->Bind(target);
    return core;
}

// Works for any target with color() and SetColor(). The whole colour is written, alpha included,
// so a fade running on the same target would compete for the alpha.
template <class Target> std::shared_ptr<detail::TweenCore> ColorCore(Target& t, Color end, float duration) {
    return Bound<Color>(
        t, [&t] { return t.color(); }, [&t](Color c) { t.SetColor(c); }, end, duration);
}

template <class Target> std::shared_ptr<detail::TweenCore> FadeCore(Target& t, float end, float duration) {
    return Bound<float>(
        t, [&t] { return t.color().a; },
        [&t](float a) {
            // The colour is read afresh at each step and only its alpha replaced, so red, green
            // and blue changes made during the fade survive.
            Color c = t.color();
            c.a = a;
            t.SetColor(c);
        },
        end, duration);
}

} // namespace

Tween Tween::AnchorPos(RectTransform& rect, Vector2 end, float duration) {
    return Start(Bound<Vector2>(
        rect, [&rect] { return rect.anchoredPosition(); },
        [&rect](Vector2 v) { rect.SetAnchoredPosition(v); }, end, duration));
}

Tween Tween::AnchorPosX(RectTransform& rect, float end, float duration) {
    return Start(Bound<float>(
        rect, [&rect] { return rect.anchoredPosition().x; },
        [&rect](float x) {
            // Only x is replaced in the current position, which lets an AnchorPosX and an
            // AnchorPosY tween run together on one rectangle.
            Vector2 p = rect.anchoredPosition();
            p.x = x;
            rect.SetAnchoredPosition(p);
        },
        end, duration));
}

Tween Tween::AnchorPosY(RectTransform& rect, float end, float duration) {
    return Start(Bound<float>(
        rect, [&rect] { return rect.anchoredPosition().y; },
        [&rect](float y) {
            // Keeps the current x, for the same reason as in AnchorPosX.
            Vector2 p = rect.anchoredPosition();
            p.y = y;
            rect.SetAnchoredPosition(p);
        },
        end, duration));
}

Tween Tween::ToColor(Graphic& graphic, Color end, float duration) {
    return Start(ColorCore(graphic, end, duration));
}

Tween Tween::ToColor(SpriteRenderer& renderer, Color end, float duration) {
    return Start(ColorCore(renderer, end, duration));
}

Tween Tween::Fade(Graphic& graphic, float endAlpha, float duration) {
    return Start(FadeCore(graphic, endAlpha, duration));
}

Tween Tween::Fade(SpriteRenderer& renderer, float endAlpha, float duration) {
    return Start(FadeCore(renderer, endAlpha, duration));
}

// A group exposes its alpha directly and needs no colour round trip, so FadeCore is not used.
Tween Tween::Fade(CanvasGroup& group, float endAlpha, float duration) {
    return Start(Bound<float>(
        group, [&group] { return group.alpha(); }, [&group](float a) { group.SetAlpha(a); }, endAlpha,
        duration));
}

Tween Tween::Fill(Image& image, float endAmount, float duration) {
    return Start(Bound<float>(
        image, [&image] { return image.fillAmount(); }, [&image](float v) { image.SetFillAmount(v); },
        endAmount, duration));
}

Tween Tween::Value(Slider& slider, float end, float duration) {
    return Start(Bound<float>(
        slider, [&slider] { return slider.value(); }, [&slider](float v) { slider.SetValue(v); }, end,
        duration));
}

} // namespace engine
