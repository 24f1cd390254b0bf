/*
 * Pages through the chapters of the level map. Opening the popup picks the chapter of the reached
 * level, and the arrows ask MapID for a neighbour, which slides in while the current one slides
 * out. The arrows set isAnimPlay before the slide and its completion clears it, so they cannot
 * start a second slide meanwhile.
 */
#include "home/levelmap/PopupSelectLevel.h"

#include "home/levelmap/MapLevelUI.h"

#include "profile/User.h"

#include "framework/audio/AudioManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <string>

namespace {

void PlayClick() {
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play("BtnClick");
}

} // namespace

// Chapters start hidden, and MapID turns on the one it shows. The screen width is read once here
// and serves as the slide distance.
void PopupSelectLevel::Awake() {
    widthScreen = static_cast<float>(engine::Screen::width);
    for (const auto& chapter : mapLevelUIList)
        if (chapter)
            chapter->TurnOff();
}

void PopupSelectLevel::Start() {
    Popup::Start();
    if (btnPre) {
        btnPre->onClick.RemoveAllListeners();
        btnPre->onClick.AddListener(this, &PopupSelectLevel::OnPrevious);
    }
    if (btnNext) {
        btnNext->onClick.RemoveAllListeners();
        btnNext->onClick.AddListener(this, &PopupSelectLevel::OnNext);
    }
    if (btnCancel) {
        btnCancel->onClick.RemoveAllListeners();
        // The cast makes the object's type match Popup::Close, a member of the base class.
        btnCancel->onClick.AddListener(static_cast<Popup*>(this), &Popup::Close);
    }
}

void PopupSelectLevel::OnPrevious() {
    PlayClick();
    if (isAnimPlay)
        return;
    isAnimPlay = true;
    // The sign sets the direction: -1 brings the new chapter in from the left and sends the old
    // one out to the right, and 1 does the reverse.
    flip = -1.f;
    MapID(mapID - 1);
}

void PopupSelectLevel::OnNext() {
    PlayClick();
    if (isAnimPlay)
        return;
    isAnimPlay = true;
    flip = 1.f;
    MapID(mapID + 1);
}

void PopupSelectLevel::OnShow() {
    Popup::OnShow();
    totalLevel = kTotalLevel;
    const std::int32_t reached = User::Instance().Item(ItemID::PlayingLevel);
    // Keeps a reached level beyond the last one on the last level's chapter. With 14 reached, 14 /
    // 12 opens chapter 1.
    const std::int32_t p = std::min(reached, totalLevel - 1);
    MapID(p / MapLevelUI::kNodeCount);
}

void PopupSelectLevel::OnDisable() {
    // Finishes running slides, so no chapter stays halfway when the popup is shown again.
    for (const auto& chapter : mapLevelUIList)
        if (chapter)
            engine::Tween::CompleteTarget(chapter->transform());
    Popup::OnDisable();
}

// Searches by mapID, and null tells MapID that there is no such chapter.
MapLevelUI* PopupSelectLevel::ChapterOf(std::int32_t id) const {
    for (const auto& chapter : mapLevelUIList)
        if (chapter && chapter->mapID == id)
            return chapter.get();
    return nullptr;
}

void PopupSelectLevel::MapID(std::int32_t value) {
    MapLevelUI* next = ChapterOf(value);
    if (!next) {
        engine::Debug::LogWarning("The level map has no chapter " + std::to_string(value));
        // The arrow handlers have already set the flag. Left set, it would make them ignore every
        // later tap.
        isAnimPlay = false;
        return;
    }
    MapLevelUI* current = mapLevelUICurrent.get();
    if (!current || value != mapID) {
        mapID = value;
        if (current) {
            auto& incoming = next->transform();
            incoming.SetLocalPosition({flip * widthScreen, 0.f, 0.f});
            next->TurnOn();
            engine::Tween::LocalMoveX(incoming, 0.f, kSlideSeconds).SetEase(engine::Ease::OutSine);
            // The new chapter needs its own set-up here, since mapLevelUICurrent is still the
            // outgoing one when MapID refreshes it at the end.
            next->SetUp();
            // Captured as Refs, which the completion tests before use, because the popup or a
            // chapter may be gone by the time the slide ends.
            engine::Ref<MapLevelUI> outgoing = current;
            engine::Ref<MapLevelUI> arriving = next;
            engine::Ref<PopupSelectLevel> self = this;
            engine::Tween::LocalMoveX(current->transform(), -(flip * widthScreen), kSlideSeconds)
                .SetEase(engine::Ease::OutSine)
                .OnComplete([self, outgoing, arriving] {
                    if (outgoing)
                        outgoing->TurnOff();
                    if (!self)
                        return;
                    self->mapLevelUICurrent = arriving;
                    self->isAnimPlay = false;
                });
        } else {
            // With no chapter shown yet there is nothing to slide out, so the first one is placed
            // at the centre at once.
            mapLevelUICurrent = next;
            next->transform().SetLocalPosition({0.f, 0.f, 0.f});
            next->TurnOn();
        }
        SetStatus();
    }
    if (MapLevelUI* shown = mapLevelUICurrent.get())
        shown->SetUp();
}

void PopupSelectLevel::SetStatus() {
    // Converted to signed before subtracting, so an empty list gives -1 instead of wrapping round.
    // With four chapters, the next arrow hides at id 3 and the previous one at id 0.
    const auto last = static_cast<std::int32_t>(mapLevelUIList.size()) - 1;
    if (btnNext)
        btnNext->gameObject().SetActive(mapID < last);
    if (btnPre)
        btnPre->gameObject().SetActive(mapID > 0);
}
