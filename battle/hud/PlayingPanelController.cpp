#include "battle/hud/PlayingPanelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr int kVipSlots = 4;

Color Hex(const char* hex) {
    return *Color::FromHex(hex);
}

RectTransform& Rect(const char* name, engine::Transform& parent, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 offsetMin, Vector2 offsetMax) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return *rect;
}

// A bar of the reference resolution's top-left corner: slate frame, dark track, coloured fill.
engine::Slider& Bar(const char* name, engine::Transform& parent, float top, float height, const char* fill) {
    RectTransform& frame = Rect(name, parent, {0.f, 1.f}, {0.f, 1.f}, {40.f, -top - height}, {600.f, -top});
    frame.gameObject().AddComponent<engine::Image>()->SetColor(Hex("#232833"));
    RectTransform& track = Rect("Track", frame.transform(), {0.f, 0.f}, {1.f, 1.f}, {4.f, 4.f}, {-4.f, -4.f});
    track.gameObject().AddComponent<engine::Image>()->SetColor(Hex("#293241"));
    RectTransform& bar = Rect("Fill", track.transform(), {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    bar.gameObject().AddComponent<engine::Image>()->SetColor(Hex(fill));
    auto* slider = frame.gameObject().AddComponent<engine::Slider>();
    slider->SetInteractable(false);
    slider->SetFillRect(&bar);
    slider->SetValue(1.f);
    return *slider;
}

// A square button of the right edge, its art the whole face.
engine::Button& SideButton(const char* name, engine::Transform& parent, float top, const char* sprite) {
    RectTransform& rect = Rect(name, parent, {1.f, 1.f}, {1.f, 1.f}, {-180.f, -top - 140.f}, {-40.f, -top});
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteLibrary::Get(sprite));
    auto* button = rect.gameObject().AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    return *button;
}

engine::TemplateRegistration hudTemplate("PlayingPanelController", [](GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetOffsetMin({0.f, 0.f});
    rect->SetOffsetMax({0.f, 0.f});
    auto* hud = root.AddComponent<PlayingPanelController>();
    engine::Slider& hp = Bar("sliderHpBar", root.transform(), 36.f, 44.f, "#5fad56");
    hud->sliderHpBar = &hp;
    RectTransform& label = Rect("txtHealth", hp.transform(), {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto* text = label.gameObject().AddComponent<engine::Text>();
    text->SetFontSize(30);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(Hex("#ffffff"));
    hud->txtHealth = text;
    engine::Slider& shield = Bar("sliderSheildBar", root.transform(), 86.f, 24.f, "#98c1d9");
    hud->sliderSheildBar = &shield;
    shield.gameObject().SetActive(false);
    RectTransform& clock =
        Rect("bgTimePlay", root.transform(), {0.5f, 1.f}, {0.5f, 1.f}, {-120.f, -96.f}, {120.f, -36.f});
    clock.gameObject().AddComponent<engine::Image>()->SetColor(Hex("#293241"));
    RectTransform& clockLabel =
        Rect("textTime", clock.transform(), {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto* clockText = clockLabel.gameObject().AddComponent<engine::Text>();
    clockText->SetFontSize(36);
    clockText->SetAlignment(engine::TextAnchor::MiddleCenter);
    clockText->SetColor(Hex("#e0fbfc"));
    clockText->SetText("00:00");
    hud->textTime = clockText;
    hud->bgTimePlay = &clock.gameObject();
    clock.gameObject().SetActive(false);
    hud->btnAutoPlay = &SideButton("btnAutoPlay", root.transform(), 36.f, "Art/UI/btn_autoplay");
    hud->btnOpenBoosterList =
        &SideButton("btnOpenBoosterList", root.transform(), 196.f, "Art/UI/btn_boosterlist");
    RectTransform& boosters =
        Rect("parentBooster", root.transform(), {1.f, 0.f}, {1.f, 0.f}, {-900.f, 40.f}, {-40.f, 260.f});
    hud->parentBooster = &boosters.transform();
    for (int slot = 0; slot < kVipSlots; ++slot) {
        const float right = -10.f - 215.f * static_cast<float>(kVipSlots - 1 - slot);
        RectTransform& at = Rect(("slot" + std::to_string(slot)).c_str(), boosters.transform(), {1.f, 0.5f},
                                 {1.f, 0.5f}, {right - 170.f, -60.f}, {right, 110.f});
        hud->listPosBooster.emplace_back(&at.transform());
    }
    RectTransform& tut =
        Rect("panelTut", root.transform(), {1.f, 0.f}, {1.f, 0.f}, {-900.f, 300.f}, {-40.f, 380.f});
    tut.gameObject().AddComponent<engine::Image>()->SetColor(Hex("#293241"));
    RectTransform& tutLabel = Rect("Text", tut.transform(), {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    auto* tutText = tutLabel.gameObject().AddComponent<engine::Text>();
    tutText->SetFontSize(40);
    tutText->SetAlignment(engine::TextAnchor::MiddleCenter);
    tutText->SetColor(Hex("#f4c542"));
    tutText->SetText("TAP TO CALL IN YOUR BOOSTER!");
    hud->panelTut = &tut.gameObject();
    tut.gameObject().SetActive(false);
});

} // namespace
