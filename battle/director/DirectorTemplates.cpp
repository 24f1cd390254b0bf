// The director's screen pieces: the first battle's aiming hint and the off-screen arrow.
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

RectTransform& Centred(GameObject& go, engine::Vector2 at, engine::Vector2 size) {
    auto* rect = go.GetComponent<RectTransform>();
    if (!rect)
        rect = go.AddComponent<RectTransform>();
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return *rect;
}

// A hand over the battle field with its line: drag to aim the gun. The touch it asks for goes
// through it to the aim surface below.
engine::TemplateRegistration hint("TutGamePlay", [](GameObject& root) {
    Centred(root, {0.f, -60.f}, {700.f, 360.f});
    GameObject* hand = GameObject::Create("Hand", &root.transform());
    Centred(*hand, {0.f, 40.f}, {160.f, 200.f});
    auto* handImage = hand->AddComponent<engine::Image>();
    handImage->SetSprite(engine::SpriteLibrary::Get("Art/UI/tut_hand"));
    handImage->SetRaycastTarget(false);
    GameObject* plate = GameObject::Create("Plate", &root.transform());
    Centred(*plate, {0.f, -120.f}, {600.f, 80.f});
    auto* plateImage = plate->AddComponent<engine::Image>();
    plateImage->SetColor(*engine::Color::FromHex("#293241"));
    plateImage->SetRaycastTarget(false);
    GameObject* line = GameObject::Create("Text", &plate->transform());
    Centred(*line, {0.f, 0.f}, {600.f, 80.f});
    auto* text = line->AddComponent<engine::Text>();
    text->SetFontSize(44);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(*engine::Color::FromHex("#ffffff"));
    text->SetText("Touch and drag to aim");
    text->SetRaycastTarget(false);
});

engine::TemplateRegistration arrow("ArrowOffScreen", [](GameObject& root) {
    Centred(root, {0.f, 0.f}, {120.f, 120.f});
    root.AddComponent<engine::Image>()->SetSprite(engine::SpriteLibrary::Get("Art/UI/arrow_offscreen"));
});

} // namespace
