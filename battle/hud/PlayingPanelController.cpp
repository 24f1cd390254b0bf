/*
 * Handles the battle HUD's buttons and builds the whole HUD from code. The template callback
 * creates the widgets and stores them in the component's fields; OnEnable connects the buttons,
 * writes the stage number and starts the booster coroutine. The handlers look up the managers they
 * need at the moment of the press, because none of them is held here. The "battle" script command
 * fires the hidden win and lose buttons through their click events, so it takes the same path as a
 * press.
 */
#include "battle/hud/PlayingPanelController.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/hud/HealthIcon.h"
#include "battle/popups/ItemvalueUi.h"

#include "profile/User.h"
#include "profile/buy/BuyManager.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// levelToPlay counts from 0, so 0 shows "1". Only the number is returned, in every mode, because
// the plate carries its own "STAGE" caption.
std::string PlayingPanelController::StageText() {
    return std::to_string(GlobalData::levelToPlay + 1);
}

// May run more than once for the same HUD, so its steps have to bear repeating: BindButtons
// replaces its listeners and ShowBooster passes over slots that already hold a button.
void PlayingPanelController::OnEnable() {
    BindButtons();
    if (levelPlaying)
        levelPlaying->SetText(StageText());
    StartCoroutine(ShowBooster());
    // Pausing is offered once the first battle's tutorial is over.
    if (PauseButton)
        PauseButton->gameObject().SetActive(User::Instance().userData &&
                                            User::Instance().Item(ItemID::TutPlay) == 4);
}

void PlayingPanelController::BindButtons() {
    auto bind = [this](engine::Button* button, void (PlayingPanelController::*handler)()) {
        if (!button)
            return;
        // Removing first keeps a single listener per button however many times the HUD is enabled;
        // the class has no OnDisable that would detach them.
        button->onClick.RemoveListener(this, handler);
        button->onClick.AddListener(this, handler);
    };
    bind(PauseButton.get(), &PlayingPanelController::Pause);
    bind(btnAutoPlay.get(), &PlayingPanelController::AutoPlayButton);
    bind(btnOpenBoosterList.get(), &PlayingPanelController::OpenBoosterList);
    bind(winBtn.get(), &PlayingPanelController::WinNow);
    bind(lossBtn.get(), &PlayingPanelController::LoseNow);
}

void PlayingPanelController::Pause() {
    GameManager* director = GameManager::Instance();
    if (director)
        director->PauseGame();
    if (AudioManager::instance)
        AudioManager::instance->Play("BtnClick");
    PopupManager* popups = PopupManager::Instance();
    if (!popups)
        return;
    // The settings close by their own buttons: the battle resumes with them, or its waves would
    // wait for ever.
    popups->OpenPopup<Vardo::Core::Popup>(PopupID::PopupSetingGameplay, [](Vardo::Core::Popup& settings) {
        // Captures nothing and looks the director up again, since the settings may close long
        // after this call has returned.
        settings.onClose.AddListener([] {
            if (GameManager* d = GameManager::Instance())
                d->ResumeGame();
        });
    });
}

void PlayingPanelController::AutoPlayButton() {
    BuyManager* gate = BuyManager::Instance();
    GameManager* director = GameManager::Instance();
    // A press counts only while auto-play is off and no earlier request is open, so one battle
    // cannot ask for the ad twice at once.
    if (!gate || !director || director->isAutoPlay || autoPlayPending_)
        return;
    // Set before Buy, because the callback clears it and might be called before Buy returns. The
    // flag also covers calls that do not come through the disabled button.
    autoPlayPending_ = true;
    if (btnAutoPlay)
        btnAutoPlay->SetInteractable(false);
    gate->Buy(
        {{ItemID::Ads, 1.f}}, nullptr,
        [self = engine::Ref<PlayingPanelController>(this)](bool success) {
            // The answer may arrive after the HUD is gone; the captured Ref is then empty, where a
            // plain this would dangle.
            if (!self)
                return;
            self->autoPlayPending_ = false;
            GameManager* d = GameManager::Instance();
            // A refusal, or a director that has gone meanwhile, makes the button usable again for
            // another try. After a success it stays disabled.
            if (!success || !d) {
                if (self->btnAutoPlay)
                    self->btnAutoPlay->SetInteractable(true);
                return;
            }
            // The flag goes up before the event, so a listener that reads isAutoPlay already finds
            // it on.
            d->isAutoPlay = true;
            GameEvent::OnShootingAuto.Invoke();
            if (engine::Button* button = self->btnAutoPlay.get())
                if (auto* face = button->GetComponent<engine::Image>())
                    face->SetColor(*engine::Color::FromHex("#5fad56"));
        },
        AdLocation::AutoPlay);
}

void PlayingPanelController::OpenBoosterList() {
    if (AudioManager::instance)
        AudioManager::instance->Play("BtnClick");
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(PopupID::PopupBoosterUnchanged);
}

void PlayingPanelController::WinNow() {
    if (GameManager* director = GameManager::Instance())
        director->WinGame();
}

void PlayingPanelController::LoseNow() {
    // Unlike WinNow, which calls the director directly, losing is announced as an event, so its
    // effect comes from whoever is subscribed.
    GameEvent::OnPlayerLose.Invoke();
}

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Sets how many slots the template makes. The 860-wide booster holder fits four; with five, the
// first would start 1040 from its right edge and stick out on the left.
constexpr int kVipSlots = 4;

// The parse result is dereferenced without a test, so pass only well-formed colours; all callers
// here use literals.
Color Hex(const char* hex) {
    return *Color::FromHex(hex);
}

// Anchors are fractions of the parent and offsets are distances from them to the lower-left and
// upper-right corners. Equal anchors give a fixed size: the clock's offsets of -120 to 120 and -96
// to -36 make it 240 by 60, 36 below the top. Anchors from 0 to 1 stretch with the parent.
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
    // Heights run upwards, so distances from the top turn negative: top 36 and height 44 span -80
    // to -36. The width is always 560.
    RectTransform& frame = Rect(name, parent, {0.f, 1.f}, {0.f, 1.f}, {40.f, -top - height}, {600.f, -top});
    frame.gameObject().AddComponent<engine::Image>()->SetColor(Hex("#232833"));
    // The inset of 4 on each side lets the frame show as a border, so a bar 24 high keeps a track
    // of 16.
    RectTransform& track = Rect("Track", frame.transform(), {0.f, 0.f}, {1.f, 1.f}, {4.f, 4.f}, {-4.f, -4.f});
    track.gameObject().AddComponent<engine::Image>()->SetColor(Hex("#293241"));
    RectTransform& bar = Rect("Fill", track.transform(), {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    bar.gameObject().AddComponent<engine::Image>()->SetColor(Hex(fill));
    auto* slider = frame.gameObject().AddComponent<engine::Slider>();
    // The slider only displays a value; the player must not be able to drag it.
    slider->SetInteractable(false);
    slider->SetFillRect(&bar);
    // Starts full, which is what shows until the first value is written from outside.
    slider->SetValue(1.f);
    return *slider;
}

// A square button of the right edge, its art the whole face.
engine::Button& SideButton(const char* name, engine::Transform& parent, float top, const char* sprite) {
    // A square of 140, 40 in from the right edge. Tops of 36 and 196 leave 20 between the two
    // buttons built this way.
    RectTransform& rect = Rect(name, parent, {1.f, 1.f}, {1.f, 1.f}, {-180.f, -top - 140.f}, {-40.f, -top});
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteLibrary::Get(sprite));
    auto* button = rect.gameObject().AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    return *button;
}

// Builds the HUD under the given root, which is stretched over its parent so that children
// anchored to an edge or corner follow the real screen size. A new widget needs its field set
// here, or the null checks in the handlers will quietly pass it over.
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
    // Hidden from the start; it sits 6 below the health bar, which ends at 80.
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
        // Slots are laid out from the right edge: slot 3 ends at -10 and slot 0 at -655. A step of
        // 215 with a width of 170 leaves gaps of 45.
        const float right = -10.f - 215.f * static_cast<float>(kVipSlots - 1 - slot);
        RectTransform& at = Rect(("slot" + std::to_string(slot)).c_str(), boosters.transform(), {1.f, 0.5f},
                                 {1.f, 0.5f}, {right - 170.f, -60.f}, {right, 110.f});
        // The order of this list matters, as ShowBooster puts card i into slot i; the leftmost
        // slot comes first.
        hud->listPosBooster.emplace_back(&at.transform());
    }
    // Spans the same width as the booster holder and starts 40 above its top edge, at 300 against
    // 260.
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

    RectTransform& face =
        Rect("HealthIcon", root.transform(), {0.f, 1.f}, {0.f, 1.f}, {8.f, -112.f}, {104.f, -16.f});
    face.gameObject().AddComponent<engine::Image>()->SetSprite(
        engine::SpriteLibrary::Get("Art/UI/Hud/HeroFace"));
    // Added after the default face is set, because HealthIcon replaces that sprite only if it
    // finds an icon for the skin in use.
    face.gameObject().AddComponent<HealthIcon>();

    RectTransform& pause =
        Rect("PauseButton", root.transform(), {0.f, 1.f}, {0.f, 1.f}, {40.f, -250.f}, {150.f, -140.f});
    auto* pauseFace = pause.gameObject().AddComponent<engine::Image>();
    pauseFace->SetSprite(engine::SpriteLibrary::Get("Art/UI/Hud/Pause"));
    hud->PauseButton = pause.gameObject().AddComponent<engine::Button>();
    hud->PauseButton->SetTargetGraphic(pauseFace);

    // Shares its vertical centre, -195, with the pause button and starts 20 to the right of it;
    // move the two together.
    RectTransform& stage =
        Rect("Stage", root.transform(), {0.f, 1.f}, {0.f, 1.f}, {170.f, -240.f}, {410.f, -150.f});
    stage.gameObject().AddComponent<engine::Image>()->SetSprite(
        engine::SpriteLibrary::Get("Art/UI/Hud/StagePlate"));
    // The caption takes the left 60 percent of the 240-wide plate and the number the rest, 144
    // against 96 before the insets of 10.
    RectTransform& caption =
        Rect("Caption", stage.transform(), {0.f, 0.f}, {0.6f, 1.f}, {10.f, 0.f}, {0.f, 0.f});
    auto* captionText = caption.gameObject().AddComponent<engine::Text>();
    captionText->SetFontSize(30);
    captionText->SetAlignment(engine::TextAnchor::MiddleCenter);
    captionText->SetColor(Hex("#e0fbfc"));
    captionText->SetText("STAGE");
    RectTransform& number =
        Rect("levelPlaying", stage.transform(), {0.6f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-10.f, 0.f});
    // Gets no text here; OnEnable writes the number.
    hud->levelPlaying = number.gameObject().AddComponent<engine::Text>();
    hud->levelPlaying->SetFontSize(44);
    hud->levelPlaying->SetAlignment(engine::TextAnchor::MiddleCenter);
    hud->levelPlaying->SetColor(Hex("#f4c542"));

    // Ends 220 from the right edge, which keeps it 40 clear of the side buttons, whose left edge
    // is at 180.
    RectTransform& gold =
        Rect("goldInfo", root.transform(), {1.f, 1.f}, {1.f, 1.f}, {-540.f, -116.f}, {-220.f, -46.f});
    gold.gameObject().AddComponent<engine::Image>()->SetSprite(
        engine::SpriteLibrary::Get("Art/UI/Hud/GoldPlate"));
    // The icon is 84 square and overhangs the plate by 14 on the left; the text starts at 80, 10
    // past the icon's right edge.
    RectTransform& goldIcon =
        Rect("icon", gold.transform(), {0.f, 0.5f}, {0.f, 0.5f}, {-14.f, -42.f}, {70.f, 42.f});
    auto* counter = gold.gameObject().AddComponent<ItemvalueUi>();
    counter->itemID = ItemID::Gold;
    counter->icon = goldIcon.gameObject().AddComponent<engine::Image>();
    RectTransform& goldText =
        Rect("txtValue", gold.transform(), {0.f, 0.f}, {1.f, 1.f}, {80.f, 0.f}, {-16.f, 0.f});
    counter->txtValue = goldText.gameObject().AddComponent<engine::Text>();
    counter->txtValue->SetFontSize(40);
    counter->txtValue->SetAlignment(engine::TextAnchor::MiddleCenter);
    counter->txtValue->SetColor(Hex("#ffffff"));
    hud->goldInfo = &gold.gameObject();

    // Hidden: scripted runs press them through the "battle" command.
    for (auto [name, field] : {std::pair{"winBtn", &PlayingPanelController::winBtn},
                               std::pair{"lossBtn", &PlayingPanelController::lossBtn}}) {
        RectTransform& test =
            Rect(name, root.transform(), {0.5f, 0.f}, {0.5f, 0.f}, {-60.f, 20.f}, {60.f, 80.f});
        // The loop pairs each name with a pointer to the field it fills, so the object name and
        // the member stay matched.
        hud->*field = test.gameObject().AddComponent<engine::Button>();
        test.gameObject().SetActive(false);
    }
});

// "battle win" and "battle lose": the HUD's test buttons, for scripted runs.
engine::ScriptCommandRegistration battleCommand("battle", [](const std::string& what) -> std::string {
    // The instance is set in the HUD's Awake, so the command answers with an error text when no
    // HUD has been created.
    PlayingPanelController* hud = PlayingPanelController::instance.get();
    if (!hud)
        return "there is no battle HUD";
    engine::Button* button = what == "win"    ? hud->winBtn.get()
                             : what == "lose" ? hud->lossBtn.get()
                                              : nullptr;
    if (!button)
        return "'" + what + "' is neither win nor lose";
    // Invokes the click event itself, so the button may stay inactive; the handlers are those
    // attached by BindButtons.
    button->onClick.Invoke();
    return {};
});

} // namespace
