/*
 * Shows one level of the map as locked or open with its recorded stars, and starts its battle when
 * tapped. SetupNode does the dressing and may be repeated with another level, while OnClickNode
 * hands the choice to the battle through GlobalData and the profile.
 */
#include "home/levelmap/NodeLevel.h"

#include "profile/User.h"

#include "framework/Loader.h"
#include "framework/audio/AudioManager.h"

#include "battle/GlobalData.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Subtracting n / 6 leaves out the bosses passed so far: level 6 gives 7 - 1 = 6 and level 12
// gives 13 - 2 = 11. Level 5 is a mini boss and level 11 a boss.
std::string NodeLevel::LabelOf(std::int32_t level) {
    const std::int32_t n = level + 1;
    if (n % 6 != 0)
        return std::to_string(n - n / 6);
    return (level / 6) % 2 == 1 ? "Boss" : "Mini Boss";
}

void NodeLevel::SetupNode(std::int32_t value) {
    level = value;
    const bool numbered = (level + 1) % 6 != 0;
    if (txtLevel)
        txtLevel->SetText(LabelOf(level));
    if (imageBgText)
        imageBgText->gameObject().SetActive(numbered);

    const std::int32_t reached = User::Instance().Item(ItemID::PlayingLevel);
    // Old listeners go first, so repeated set-ups do not stack taps and a locked node is left with
    // none.
    if (btnClick)
        btnClick->onClick.RemoveAllListeners();
    if (reached < level) {
        if (imgNode)
            imgNode->SetSprite(nodeOff);
    } else {
        if (imgNode)
            imgNode->SetSprite(nodeOn);
        if (btnClick)
            btnClick->onClick.AddListener(this, &NodeLevel::OnClickNode);
    }
    // All stars are unlit first, because RandomSetTrueStar only lights the earned ones and would
    // leave old ones showing.
    for (const auto& star : imagesStarNomal)
        if (star)
            star->SetSprite(imgStarNomal);
    if (reached >= level)
        RandomSetTrueStar();
}

// Lights as many stars as the profile records for the level; nothing in it is random.
void NodeLevel::RandomSetTrueStar() {
    const auto& stars = User::Instance().ListStarLevel();
    // A profile whose star list stops short of the reached level shows those levels without stars.
    if (level < 0 || static_cast<std::size_t>(level) >= stars.size() || !stars[level]) {
        engine::Debug::LogWarning("No stars are recorded for level " + std::to_string(level));
        return;
    }
    const std::int32_t earned = stars[level]->starAmount;
    // Bounded by the images as well, so a larger recorded amount lights just those there are.
    for (std::int32_t k = 0; k < earned && static_cast<std::size_t>(k) < imagesStarNomal.size(); ++k) {
        if (engine::Image* star = imagesStarNomal[k].get())
            star->SetSprite(imgStarTrue);
    }
}

void NodeLevel::OnClickNode() {
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play("BtnClick");
    // A pick on the map is always a campaign battle, however the map was opened.
    GlobalData::gameMode = GameMode::Normal;
    // The level and the auto-play flag are written before the scene is loaded, so they are already
    // set when it starts.
    GlobalData::levelToPlay = level;
    User::Instance().Item(ItemID::IsAutoPlay) = 1;
    if (Vardo::Core::Loader* loader = Vardo::Core::Loader::Instance())
        loader->LoadScene("GameScene");
}
