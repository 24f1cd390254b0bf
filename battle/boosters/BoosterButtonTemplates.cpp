// The two card templates: the booster panel's card and the HUD's round VIP button.
#include "battle/boosters/BoosterButton.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr const char* kSlate = "#293241";
constexpr const char* kCream = "#e0fbfc";

// The parsed colour is dereferenced unchecked, so pass only valid hex strings such as the two
// constants above.
engine::Text& CardText(RectTransform& rect, int size, const char* color) {
    engine::Text& text = PopupLayout::Label(rect, size);
    text.SetColor(*engine::Color::FromHex(color));
    return text;
}

// Decoration only: taps fall through to the card's own button.
engine::Image& Picture(RectTransform& rect, const char* sprite) {
    engine::Image& image = PopupLayout::Sprite(rect, sprite);
    image.SetRaycastTarget(false);
    return image;
}

// Builds what both templates share: the root rect, the BoosterButton, the frame image and the
// Button using that frame as its target graphic. Callers add the children and the click handler,
// which differ by kind.
BoosterButton& Card(GameObject& root, BoosterST flavour, engine::Vector2 size, const char* frame) {
    // Named for scripts and dumps: the template's path name holds slashes.
    root.setName(flavour == BoosterST::BOOSTER ? "ButtonBooster" : "ButtonBoosterVip");
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    auto* card = root.AddComponent<BoosterButton>();
    // Must match the template, since SetUp, OnEnable and DOAppear all branch on it.
    card->BoosterName = flavour;
    engine::Image& face = PopupLayout::Sprite(*rect, frame);
    // The panel card wears its card's frame; the round VIP button keeps its own.
    if (flavour == BoosterST::BOOSTER)
        card->bg = &face;
    auto* button = root.AddComponent<engine::Button>();
    button->SetTargetGraphic(&face);
    card->btnInter = button;
    return *card;
}

// The panel card gets no imgCoutdown and no lockImage, and that alone keeps it out of the cooldown
// and the tutorial lock in BoosterButton.
engine::TemplateRegistration cardTemplate(BoosterButton::kTemplate, [](GameObject& root) {
    BoosterButton& card = Card(root, BoosterST::BOOSTER, {300.f, 420.f}, "Art/Boosters/card_basic");
    // Card has just added this component, so the lookup finds it.
    RectTransform& rect = *root.GetComponent<RectTransform>();
    card.icon =
        &Picture(PopupLayout::Placed("icon", rect, {0.5f, 0.64f}, {210.f, 210.f}), "Art/Boosters/Drone");
    card.nameBooster =
        &CardText(PopupLayout::Placed("nameBooster", rect, {0.5f, 0.3f}, {270.f, 50.f}), 34, kCream);
    card.typeBooster =
        &CardText(PopupLayout::Placed("typeBooster", rect, {0.5f, 0.15f}, {260.f, 60.f}), 24, kSlate);
    RectTransform& ads = PopupLayout::Placed("iconADS", rect, {0.86f, 0.92f}, {80.f, 80.f});
    Picture(ads, "Art/Items/Ads");
    card.iconADS = &ads.gameObject();
    // Hidden at first; SetUp shows it when the card is the extra one.
    ads.gameObject().SetActive(false);
    RectTransform& hint = PopupLayout::Placed("tamTut", rect, {0.9f, -0.04f}, {112.f, 140.f});
    Picture(hint, "Art/UI/tut_hand");
    card.tamTut = &hint.gameObject();
    // The hand waits for ShowTut, which shows it while TutBooster is 0.
    hint.gameObject().SetActive(false);
    root.GetComponent<engine::Button>()->onClick.AddListener(&card, &BoosterButton::Select);
});

// The VIP button has no type text and no tamTut; in exchange it carries the cooldown ring, the
// lock and its own hint hand.
engine::TemplateRegistration vipTemplate(BoosterButton::kTemplateVip, [](GameObject& root) {
    BoosterButton& card = Card(root, BoosterST::BOOSTERVIP, {170.f, 170.f}, "Art/Boosters/vip_button");
    RectTransform& rect = *root.GetComponent<RectTransform>();
    card.icon =
        &Picture(PopupLayout::Placed("icon", rect, {0.5f, 0.52f}, {120.f, 120.f}), "Art/Boosters/Drone");
    engine::Image& cooldown = Picture(PopupLayout::Placed("imgCoutdown", rect, {0.5f, 0.5f}, {170.f, 170.f}),
                                      "Art/Boosters/cooldown");
    // StartCooldown animates the fill amount, which needs the Filled type. It starts at 0, so a
    // fresh button shows no ring.
    cooldown.SetType(engine::Image::Type::Filled);
    cooldown.SetFillMethod(engine::Image::FillMethod::Radial360);
    cooldown.SetFillAmount(0.f);
    card.imgCoutdown = &cooldown;
    card.nameBooster =
        &CardText(PopupLayout::Placed("nameBooster", rect, {0.5f, -0.12f}, {220.f, 40.f}), 26, kCream);
    RectTransform& ads = PopupLayout::Placed("iconADS", rect, {0.85f, 0.85f}, {60.f, 60.f});
    Picture(ads, "Art/Items/Ads");
    // Stays visible, since SetUp switches the ad icon only on panel cards. It therefore shows
    // during the free tutorial takes too.
    card.iconADS = &ads.gameObject();
    RectTransform& lock = PopupLayout::Placed("lockImage", rect, {0.5f, 0.5f}, {170.f, 170.f});
    Picture(lock, "Art/Boosters/lock");
    // Setting this is what opts the button into the lock. It is left active here, and OnEnable or
    // ShowTutVip decides whether it shows.
    card.lockImage = &lock.gameObject();
    RectTransform& hint = PopupLayout::Placed("TamTutVip", rect, {0.75f, -0.2f}, {112.f, 140.f});
    Picture(hint, "Art/UI/tut_hand");
    card.TamTutVip = &hint.gameObject();
    // Hidden until ShowTutVip is called with this button's booster; SetFalseTutVip hides it again.
    hint.gameObject().SetActive(false);
    // VIP taps go to SelectBoosterVip rather than Select, because this button sits in no popup and
    // pays by its own rule.
    root.GetComponent<engine::Button>()->onClick.AddListener(&card, &BoosterButton::SelectBoosterVip);
});

} // namespace
