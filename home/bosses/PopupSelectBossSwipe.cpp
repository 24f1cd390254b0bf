/*
 * Builds a horizontal row of boss cards from the level table and keeps the fight button live on
 * the centred one. Awake subscribes to the scroll list and spawns the cards, Start schedules a
 * first pass, and later passes follow each centring event. Cards are matched to the centred panel
 * by object name.
 */
#include "home/bosses/PopupSelectBossSwipe.h"

#include "home/bosses/SlectBossCellView.h"

#include "profile/tables/LevelBossSetUp.h"
#include "profile/tables/LevelConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"

void PopupSelectBossSwipe::Awake() {
    // Invoke in Start finds the method by this string, so the two names must stay the same.
    RegisterInvokable("OnCenterSnap", &PopupSelectBossSwipe::OnCenterSnap);
    if (scrollSnap)
        scrollSnap->onPanelCentered.AddListener(this, &PopupSelectBossSwipe::OnPanelCentered);
    spawnCell();
}

void PopupSelectBossSwipe::Start() {
    // No centring event may have come yet when the list opens, so this delayed pass sets the
    // buttons for the starting card.
    Invoke("OnCenterSnap", kCenterDelay);
}

void PopupSelectBossSwipe::OnDestroy() {
    if (scrollSnap)
        scrollSnap->onPanelCentered.RemoveListener(this, &PopupSelectBossSwipe::OnPanelCentered);
}

void PopupSelectBossSwipe::spawnCell() {
    LevelConfig* config = LevelConfig::instance.get();
    if (!config || !content)
        return;
    auto* view = dynamic_cast<engine::RectTransform*>(&transform());
    const float half = view ? view->rect().width / 2.f : 0.f;
    float x = half;
    for (const auto& boss : config->levelBossSetUps) {
        if (!boss)
            continue;
        engine::GameObject& card = engine::Templates::Build(buttonPrefab, content.get());
        // Laid in a row from the view's centre, so the first boss starts centred.
        if (auto* rect = card.GetComponent<engine::RectTransform>()) {
            rect->SetAnchorMin({0.f, 0.5f});
            rect->SetAnchorMax({0.f, 0.5f});
            rect->SetAnchoredPosition({x, 0.f});
            // With a view 1000 wide and cards 300 wide, the first card is placed at 500 and the
            // next at 500 + 300 + 40 = 840.
            x += rect->sizeDelta().x + kCardGap;
        }
        if (auto* cell = card.GetComponent<SlectBossCellView>()) {
            cell->SetData(boss, scrollSnap.get());
            cell->level = boss->level;
        }
        // OnCenterSnap compares these names, so two bosses sharing a name would both be made
        // clickable.
        card.setName(ToString(boss->bossName));
        btnCellBoss.emplace_back(&card);
    }
    content->SetSizeDelta({x + half, content->sizeDelta().y});
}

void PopupSelectBossSwipe::OnPanelCentered(int) {
    OnCenterSnap();
}

void PopupSelectBossSwipe::OnCenterSnap() {
    engine::GameObject* centred = scrollSnap ? scrollSnap->CenteredPanel() : nullptr;
    for (const auto& card : btnCellBoss) {
        if (!card)
            continue;
        // With no centred panel every fight button is switched off. The review buttons are not
        // touched.
        if (auto* cell = card->GetComponent<SlectBossCellView>(); cell && cell->clickBoss)
            cell->clickBoss->SetInteractable(centred && card->name() == centred->name());
    }
}
