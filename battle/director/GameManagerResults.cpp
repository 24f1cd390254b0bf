// The director's end of a battle: the win and its stars, the defeat of each mode, the revive, and
// the rewards held for the result popups.
#include "battle/GameManager.h"

#include "battle/GlobalData.h"
#include "battle/car/TrainManager.h"
#include "battle/scenery/BackGroundItem.h"
#include "battle/states/CarMovingHomeState.h"

#include "home/quests/QuestManager.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupManager.h"

#include "profile/User.h"
#include "profile/tables/PercentDropSetup.h"
#include "profile/tables/RewardBossTableData.h"
#include "profile/tables/RewardEndLess.h"
#include "profile/tables/RewardStageTableData.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Both quick-win limits are inclusive: a win at exactly this many seconds still counts.
constexpr float kQuickWinSeconds = 120.f;
constexpr float kQuickBossSeconds = 60.f;
constexpr std::int32_t kTutGold = 1000;
// Campaign levels past this one draw their evolve material from a random row below it.
constexpr std::int32_t kDotPhaLastRow = 30;
constexpr std::int32_t kCollectGoldRowCap = 29;
constexpr std::int32_t kEndlessWavesPerRow = 5;
// From this wave on the endless rewards stay on their last row.
constexpr std::int32_t kEndlessLastRowWave = 30;
constexpr std::int32_t kEndlessLastRow = 5;
constexpr std::size_t kPieceSlots = 5;
constexpr float kReviveSettle = 2.f;
constexpr float kPopupWinDelay = 2.f;

void PlaySound(const char* name) {
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play(name);
}

void StopSound(const char* name) {
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Stop(name);
}

void OpenPopup(PopupID id) {
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(id);
}

// Campaign levels never end and the tables do: a level past the last row reads the last row.
template <class T> const T* Row(const std::vector<T>& rows, std::int32_t index) {
    // An empty table gives null, so each caller decides what no row means.
    if (rows.empty())
        return nullptr;
    const auto last = static_cast<std::int32_t>(rows.size()) - 1;
    // With 30 rows, index 45 reads row 29 and index -1 reads row 0. The pointer leads into the
    // table itself and holds only while the vector is unchanged.
    return &rows[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// An empty table reads as 0, so a reward without data adds nothing instead of failing.
std::int32_t At(const std::vector<std::int32_t>& rows, std::int32_t index) {
    const std::int32_t* row = Row(rows, index);
    return row ? *row : 0;
}

// Writes through the reference that Item returns; it does not call Save itself.
void Bump(ItemID id, std::int32_t by = 1) {
    User::Instance().Item(id) += by;
}

// The amount of one dropped gun piece.
std::int32_t PieceAmount(ItemID id) {
    switch (id) {
    case ItemID::Manh_NaoSung:
        return engine::Random::Range(5, 11);
    case ItemID::Manh_LoXo:
        return engine::Random::Range(1, 5);
    case ItemID::Manh_ConOc:
        return engine::Random::Range(1, 3);
    case ItemID::Manh_BangSung:
    case ItemID::Manh_VoDan:
        return engine::Random::Range(1, 6);
    default:
        return engine::Random::Range(5, 10);
    }
}

} // namespace

std::int32_t GameManager::StageGold(std::int32_t level) const {
    return rewardStage ? At(rewardStage->goldNormalMode, level) : 0;
}

// Boss rows count from the first boss level, which is row 0 (the level to play may be 0 there).
const LevelBossReward* GameManager::BossRow() const {
    // Level 3 reads row 2, and level 0 gives -1, which Row clamps to the first row.
    return rewardBoss ? Row(rewardBoss->rewardConfig, GlobalData::levelToPlay - 1) : nullptr;
}

const WaveRewardEndless* GameManager::EndlessRow() const {
    if (!rewardEndless)
        return nullptr;
    // Wave 4 reads row 0, wave 12 row 2 and wave 29 row 5, where later waves stay. Row clamps
    // again if the table is shorter.
    const std::int32_t row =
        waveOver < kEndlessLastRowWave ? waveOver / kEndlessWavesPerRow : kEndlessLastRow;
    return Row(rewardEndless->waveRewardEndlesses, row);
}

// Settles a win once: the state and winCount_ shut out repeats, and the Win state makes a later
// LoseGame return. The star count starts from 0 here, and the mode's own method then fills in
// stars and rewards.
void GameManager::WinGame() {
    if (gameState != GameState::Playing || winCount_ > 0)
        return;
    ++winCount_;
    starAmount = 0;
    gameState = GameState::Win;
    StopSound("gameplay");
    PlaySound("WinGame");
    GameEvent::OnPlayerWin.Invoke();

    User& user = User::Instance();
    switch (GlobalData::gameMode) {
    case GameMode::CollectFuel:
        WinCollect();
        break;
    case GameMode::BossWorld:
        WinBoss();
        break;
    case GameMode::Normal:
        WinCampaign();
        // Must follow WinCampaign, whose SaveStars compares the same counter with the played level
        // to open the next one. Replaying level 3 with 7 reached leaves it alone.
        if (user.Item(ItemID::PlayingLevel) == GlobalData::levelToPlay)
            user.Item(ItemID::PlayingLevel) += 1;
        break;
    default:
        break;
    }

    // The home tutorial's step is only ever raised: a later win with little gold keeps it.
    if (user.IndexBtnTutData() == 0) {
        user.IndexBtnTutData(1);
        user.Item(ItemID::TutBooster) = 1;
    }
    // Tested after the step above, so one win can move a new player from 0 to 1 and on to 2 if the
    // stored gold is already enough.
    if (user.Item(ItemID::Gold) >= kTutGold && user.IndexBtnTutData() < 2)
        user.IndexBtnTutData(2);
    CountWinQuests();
}

void GameManager::CountWinQuests() {
    QuestManager* quests = QuestManager::Instance();
    if (!quests)
        return;
    if (quests->isUsingWitch)
        Bump(ItemID::WinWithWitch);
    if (quests->isUsingDrone)
        Bump(ItemID::WinWithDrone);
    if (quests->isUsingShield)
        Bump(ItemID::WinWithShield);
    if (quests->isUsingBomb)
        Bump(ItemID::WinWithBomb);
}

void GameManager::PlaceRestStopAndDriveHome() {
    BackGroundItem* tile = _currentMap.get();
    // Without a tile or its end point the stop is placed at x 0.
    SpawnTramDungNghi({tile && tile->EndPoint ? tile->EndPoint->position().x : 0.f, 0.f, 0.f});
    if (TrainManager* car = trainManager.get())
        car->ChangeState<CarMovingHomeState>();
}

// A level's stars only rise; winning the reached level opens the next one on the level map.
void GameManager::SaveStars() {
    User& user = User::Instance();
    const std::int32_t level = GlobalData::levelToPlay;
    const std::int32_t reached = user.Item(ItemID::PlayingLevel);
    auto& stars = user.ListStarLevel();
    // Finds an entry only if it holds fewer stars: 1 stored and 2 won replaces it, 2 stored and 1
    // won leaves the list as it is.
    if (reached >= level) {
        auto it = std::ranges::find_if(stars, [&](const std::shared_ptr<StarLevel>& s) {
            return s && s->level == level && s->starAmount < starAmount;
        });
        if (it != stars.end()) {
            *it = std::make_shared<StarLevel>(StarLevel{level, starAmount});
            user.Save();
        }
    }
    // Winning level 4 while 4 is reached appends level 5 with 0 stars, the entry that a later win
    // of level 5 will find and replace. WinGame raises the reached level afterwards, so replaying
    // 4 adds no second entry.
    if (level == reached) {
        stars.push_back(std::make_shared<StarLevel>(StarLevel{level + 1, 0}));
        user.Save();
    }
}

void GameManager::WinCampaign() {
    starAmount += 1;
    // One star for the win and one for speed, so a campaign win ends with 1 or 2. Both are counted
    // before SaveStars stores them.
    if (timeInGame <= kQuickWinSeconds)
        starAmount += 1;
    SaveStars();
    const std::int32_t level = GlobalData::levelToPlay;
    goldReward += StageGold(level);
    if (rewardStage) {
        const std::int32_t r = level <= kDotPhaLastRow ? level : engine::Random::Range(3, kDotPhaLastRow);
        // The minimum and maximum come from the same row r, which keeps the pair matched when the
        // row was drawn at random.
        itemDotPha += engine::Random::Range(At(rewardStage->dotPhaMin, r), At(rewardStage->dotPhaMax, r));
    }
    PlaceRestStopAndDriveHome();
    Bump(ItemID::PlayTheCampaignModeOnce);
}

void GameManager::WinBoss() {
    starAmount = 3;
    User& user = User::Instance();
    GlobalData* global = GlobalData::instance.get();
    const ItemID pass = global && global->LevelBossSetUp ? global->LevelBossSetUp->isPass : ItemID::None;
    // Read before the pass is marked below, so the first win still pays in full. With 5000 gold in
    // the row, a repeat win pays 500 and no tickets.
    const bool passed = pass != ItemID::None && user.Item(pass) == 1;
    if (const LevelBossReward* row = BossRow()) {
        if (passed) {
            ticketReward = 0;
            goldReward += row->gold / 10;
        } else {
            goldReward += row->gold;
            ticketReward += row->ticket;
        }
    }
    if (pass != ItemID::None && user.Item(pass) == 0)
        user.Item(pass) = 1;
    const ItemID boss = global ? global->bossToFight : ItemID::None;
    // Moves the boss's own counter from 1 to 2; at any other value it stays untouched.
    if (boss != ItemID::None && user.Item(boss) == 1) {
        user.Item(boss) = 2;
        user.Save();
    }
    StartCoroutine(DelayShowPopupWin());
    StopSound("bosssound");
    QuestManager* quests = QuestManager::Instance();
    // Without a quest manager the win counts as one with no revive.
    if (!(quests && quests->isUsingReviveModeBoss))
        Bump(ItemID::KillBossNoRevive);
    if (timeInGame <= kQuickBossSeconds)
        Bump(ItemID::KillBossOneMin);
    Bump(ItemID::DefeatABossOneTime);
}

void GameManager::WinCollect() {
    starAmount = 3;
    PlaceRestStopAndDriveHome();
    goldReward += engine::Random::Range(1000, 5000);
    const std::int32_t g =
        StageGold(std::min<std::int32_t>(User::Instance().Item(ItemID::PlayingLevel), kCollectGoldRowCap));
    // For g 2000 this draws around 1800 to 2300. If g is 0 the draw can be negative, but with the
    // 1000 or more added above the sum still grows.
    goldReward += engine::Random::Range(g - 200, g + 300);
    StartCoroutine(DelayShowPopupWin());
    User& user = User::Instance();
    user.Item(ItemID::CollectMode5000Coin) += goldReward;
    // Reset before adding, so this counter holds one game's gold, while the one above keeps
    // growing over games.
    user.Item(ItemID::CollectMode3000CoinOneGame) = 0;
    user.Item(ItemID::CollectMode3000CoinOneGame) += goldReward;
    Bump(ItemID::PlayTheCollectModeOnce);
}

engine::Routine GameManager::DelayShowPopupWin() {
    co_await engine::WaitForSeconds(kPopupWinDelay);
    OpenPopup(PopupID::PopupGameWin);
}

void GameManager::PlayerDie() {
    // The car reports its end once; a loss after a win or a defeat changes nothing.
    if (gameState != GameState::Playing || defeated_)
        return;
    // Lose without defeated_ is the open state between death and verdict: OnRevive can still
    // return to play, and LoseGame can still settle the loss.
    gameState = GameState::Lose;
    OpenPopup(PopupID::PopupRevive);
}

void GameManager::LoseByMode() {
    switch (GlobalData::gameMode) {
    case GameMode::Normal:
        LoseNormalMode();
        break;
    case GameMode::BossWorld:
        LoseBossWorldMode();
        break;
    case GameMode::Endless:
        LoseEndlessMode();
        break;
    case GameMode::CollectFuel:
        LoseCollectMode();
        break;
    case GameMode::Home:
        break;
    }
}

// Each defeat pays its consolation once: a second decline of the same loss adds nothing.
void GameManager::LoseNormalMode() {
    // exchange returns the old flag while setting it, so only the first call goes on. Once set,
    // the flag also blocks OnRevive.
    if (std::exchange(defeated_, true))
        return;
    goldReward += StageGold(GlobalData::levelToPlay) / 3;
    OpenPopup(PopupID::PopupGameDefeact);
}

void GameManager::LoseBossWorldMode() {
    if (std::exchange(defeated_, true))
        return;
    if (const LevelBossReward* row = BossRow())
        goldReward += row->gold / 10;
    // Tickets gathered during the fight are lost, while the gold held so far stays and gains a
    // tenth of the boss's row.
    ticketReward = 0;
    OpenPopup(PopupID::PopupGameDefeact);
}

void GameManager::LoseCollectMode() {
    if (std::exchange(defeated_, true))
        return;
    OpenPopup(PopupID::PopupGameDefeact);
}

void GameManager::LoseEndlessMode() {
    if (std::exchange(defeated_, true))
        return;
    // 12 waves and a stage gold of 900 add 120 + 300 = 420.
    goldReward += waveOver * 10 + StageGold(GlobalData::levelToPlay) / 3;
    // Integer division: 47 tickets become 4, and fewer than 10 become none.
    ticketReward /= 10;
    if (const WaveRewardEndless* row = EndlessRow()) {
        // Assigned, not added: the row's draw replaces what was held before.
        itemDotPha = engine::Random::Range(row->manhDotPhaMin, row->manhDotPhaMax);
        bua = row->bua;
    }
    OpenPopup(PopupID::PopupGameDefeact);
    User& user = User::Instance();
    const struct {
        float seconds;
        ItemID quest;
    } marks[] = {{300.f, ItemID::Endless5Min},
                 {600.f, ItemID::Endless10Min},
                 {1200.f, ItemID::Endless20Min},
                 {1800.f, ItemID::Endless30Min},
                 {3600.f, ItemID::Endless60Min}};
    // Every mark reached is set, so 700 seconds completes both the 5 and the 10 minute quests.
    for (const auto& mark : marks)
        if (timeInGame >= mark.seconds)
            user.Item(mark.quest) = 1;
    const auto seconds = static_cast<std::int32_t>(timeInGame);
    // These add up across runs in whole seconds; a run of 95.8 adds 95.
    for (ItemID quest : {ItemID::PlayEndless15Min, ItemID::PlayEndless30Min, ItemID::PlayEndless60Min})
        user.Item(quest) += seconds;
}

void GameManager::LoseGame() {
    // A Lose state alone does not stop this, because PlayerDie has already set it by the time a
    // revive is declined.
    if (defeated_ || gameState == GameState::Win)
        return;
    gameState = GameState::Lose;
    // Rolled before LoseByMode opens the defeat popup, so the list is filled by then.
    DropItem(false);
    StopSound("gameplay");
    PlaySound("loser");
    StopSound("bosssound");
    LoseByMode();
}

void GameManager::OnRevive() {
    // Works only between PlayerDie and the settled defeat; in play, after a win or once defeated_
    // is set it does nothing.
    if (gameState != GameState::Lose || defeated_)
        return;
    StartCoroutine(DoRevive());
}

void GameManager::Revive() {
    OnRevive();
}

engine::Routine GameManager::DoRevive() {
    // Set before the wait, so a second OnRevive during it returns and a new death can be taken by
    // PlayerDie.
    gameState = GameState::Playing;
    if (TrainManager* car = trainManager.get())
        car->Revive();
    co_await engine::WaitForSeconds(kReviveSettle);
    GameEvent::OnReviveGame.Invoke();
    // Only the revive popup, and only if it is still up: whatever the player opened since stays.
    if (PopupManager* popups = PopupManager::Instance())
        popups->OnClosePopup(PopupID::PopupRevive);
}

void GameManager::DropItem(bool win) {
    // Cleared first, so a new roll replaces the old drops instead of adding to them.
    listItemDrop.clear();
    for (std::size_t slot = 0; slot < kPieceSlots; ++slot)
        CaculateDrop(slot, win);
}

void GameManager::CaculateDrop(std::size_t slot, bool win) {
    if (!dropSetUp)
        return;
    const PercentDrop* row = Row(dropSetUp->levelDropPercent, GlobalData::levelToPlay);
    // A row may list fewer pieces than there are slots; the slots beyond its end drop nothing.
    if (!row || slot >= row->percents.size())
        return;
    const Percent& chance = row->percents[slot];
    // A loss keeps a third of the chance, rounded down: 30 becomes 10, and 2 becomes 0, which can
    // never pass the roll below.
    const std::int32_t p = win ? chance.percent : chance.percent / 3;
    if (engine::Random::Range(0, 100) >= p)
        return;
    listItemDrop.push_back({chance.IDManhSung, PieceAmount(chance.IDManhSung)});
}

// Adds the whole list once per multiplier, so 2 doubles it and 0 or less adds nothing. The list is
// not cleared, so another call pays the same drops again.
void GameManager::SaveItemDrop(std::int32_t multiplier) {
    User& user = User::Instance();
    for (std::int32_t n = 0; n < multiplier; ++n)
        for (const ItemDrop& drop : listItemDrop)
            if (drop.IDManhSung != ItemID::None)
                user.Item(drop.IDManhSung) += drop.amount;
}
