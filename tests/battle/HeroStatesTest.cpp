#include "HeroFixture.h"

#include "battle/characters/CharacterAnim.h"
#include "battle/gun/GunItem.h"
#include "battle/heroes/states/CharStunState.h"
#include "battle/states/CarRunningState.h"

#include "profile/records/SkinChar.h"

#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>

using namespace herotest;

namespace {

EnemyBase& Kind(EnemyBase& e, TypeEnemy type, ItemID id) {
    e.typeEnemy = type;
    e.id = id;
    return e;
}

} // namespace

// The rocket's launch direction by mode and target, as a table.
TEST_F(HeroTest, TheRocketsDirectionByModeAndTarget) {
    struct Case {
        GameMode mode;
        TypeEnemy type;
        ItemID id;
        engine::Vector3 dir;
    };
    const Case cases[]{
        {GameMode::Normal, TypeEnemy::Enemy_Fly, ItemID::enemy_1_1, {15.f, 10.f, 0.f}},
        {GameMode::BossWorld, TypeEnemy::Enemy_Fly, ItemID::enemy_1_1, {40.f, 10.f, 0.f}},
        {GameMode::Endless, TypeEnemy::Boss_World, ItemID::boss_fly, {15.f, 10.f, 0.f}},
        {GameMode::Endless, TypeEnemy::Enemy_Basic, ItemID::enemy_1_1, {40.f, 0.f, 0.f}},
        {GameMode::Normal, TypeEnemy::Enemy_Basic, ItemID::enemy_1_1, {40.f, 0.f, 0.f}},
        {GameMode::Normal, TypeEnemy::Boss_Normal, ItemID::boss_world_dragon_1, {15.f, 10.f, 0.f}},
        {GameMode::BossWorld, TypeEnemy::Boss_World, ItemID::boss_world_dragon_1, {40.f, 0.f, 0.f}},
    };
    BotController& bot = Bot(ItemID::bot_bazoka_1);
    for (const Case& c : cases) {
        GlobalData::gameMode = c.mode;
        bot.target = &Kind(Enemy({10.f, 0.f, 0.f}), c.type, c.id);
        EXPECT_EQ(bot.CaculateDir(), c.dir) << ToString(c.id) << " in mode " << static_cast<int>(c.mode);
    }
}

// The rocket's impulse: distance over 8.5 (over 5 when collecting) times 35, the height term, and
// the mode's term (twice the target's speed in the campaign and endless).
TEST_F(HeroTest, TheRocketsForceByMode) {
    struct Case {
        GameMode mode;
        engine::Vector3 target;
        float force;
    };
    const Case cases[]{
        {GameMode::Normal, {8.5f, 0.f, 0.f}, 35.f + 10.f - 6.f},
        {GameMode::Endless, {8.5f, 0.f, 0.f}, 35.f + 10.f - 6.f},
        {GameMode::BossWorld, {8.5f, 0.f, 0.f}, 35.f + 10.f + 100.f},
        {GameMode::CollectFuel, {8.5f, 0.f, 0.f}, 60.f + 59.5f + 10.f},
        // The target 8 above: h = -8.
        {GameMode::Normal, {6.f, 8.f, 0.f}, 10.f / 8.5f * 35.f + 50.f - 6.f + 16.f},
        {GameMode::CollectFuel, {6.f, 8.f, 0.f}, 60.f + 70.f + 50.f - 16.f},
    };
    BotController& bot = Bot(ItemID::bot_bazoka_1);
    for (const Case& c : cases) {
        GlobalData::gameMode = c.mode;
        EnemyBase& e = Enemy(c.target);
        e.speed = 3.f;
        bot.target = &e;
        EXPECT_NEAR(bot.CaculateForce(), c.force, 1e-3f) << static_cast<int>(c.mode);
    }
}

// The ice shot freezes a bot for 3 s; then it looks for targets again.
TEST_F(HeroTest, AStunnedBotResumesAfterThreeSeconds) {
    BotController& bot = Hunting({{5.f, 0.f, 0.f}});
    bot.ChangeState<CharStunState>();
    EXPECT_EQ(bot.characterState, CharacterState::Stun);
    EXPECT_FLOAT_EQ(bot.anim->TimeScale(), 0.f);
    driver.RunSeconds(2.9);
    EXPECT_EQ(bot.characterState, CharacterState::Stun);
    driver.RunSeconds(0.2);
    EXPECT_EQ(bot.characterState, CharacterState::Shoot);
    EXPECT_FLOAT_EQ(bot.anim->TimeScale(), 1.f);
}

// A stunned player hero silences the gun for 3 s: the car's fire routine runs on, but no shot
// leaves while the car's stun flag holds and the flash stays out; then the shots resume.
TEST_F(HeroTest, AStunnedHeroStopsTheGunForThreeSeconds) {
    TrainManager& t = Car();
    t.SpawnGun(false);
    GunItem* gun = t.playerGun.get();
    ASSERT_NE(gun, nullptr);
    auto* hero =
        dynamic_cast<PlayerCharacterController*>(Talven::GameCore::ContentPoolable::Emit(ItemID::player_1));
    ASSERT_NE(hero, nullptr);
    t.ChangeState<CarRunningState>();
    t.StartShooting();
    driver.RunSeconds(1.0);
    ASSERT_TRUE(gun->gunFlash->activeSelf());
    EXPECT_EQ(hero->anim->GetAnimID(), AnimID::shoot);
    hero->ChangeState<CharStunState>();
    EXPECT_TRUE(t.isStun);
    EXPECT_FALSE(gun->gunFlash->activeSelf());
    driver.RunSeconds(2.9);
    EXPECT_TRUE(t.isStun);
    EXPECT_FALSE(gun->gunFlash->activeSelf());
    driver.RunSeconds(0.2);
    EXPECT_FALSE(t.isStun);
    // It stays in the finding state, which does nothing for it.
    EXPECT_NE(dynamic_cast<CharFindingTargetState*>(hero->currentState.get()), nullptr);
    gun->GunFlashOff();
    driver.RunSeconds(gun->speedShoot + 0.05);
    EXPECT_TRUE(gun->gunFlash->activeSelf()) << "the next shot lights the flash again";

    // A stun that a defeat ends leaves the gun quiet.
    hero->ChangeState<CharStunState>();
    director->gameState = GameState::Lose;
    GameEvent::OnPlayerLose.Invoke();
    EXPECT_FALSE(t.isStun);
    EXPECT_FALSE(gun->gunFlash->activeSelf());
    EXPECT_EQ(hero->characterState, CharacterState::Die);

    // A hero taken off the car while stunned gives the gun back.
    director->gameState = GameState::Playing;
    hero->ChangeState<CharStunState>();
    ASSERT_TRUE(t.isStun);
    hero->Kill();
    EXPECT_FALSE(t.isStun);
}

// On the home face the crew walks to the car at up to 10 units a second, jumps onto the seats in
// 0.8 s and is ready there: the bots hunting, the hero free.
TEST_F(HeroTest, TheCrewWalksToTheCarAndJumpsOntoTheSeats) {
    GlobalData::gameMode = GameMode::Home;
    User::Instance().Car()->slot = 3;
    TrainManager& t = Car();
    t.SpawnBot(false);
    t.SpawnPlayer(false);
    std::vector<CharacterBase*> crew;
    for (engine::Transform* seat :
         {t.botPos[0].get(), t.botPos[1].get(), t.botPos[2].get(), t.botPos[3].get()})
        crew.push_back(seat->GetComponentInChildren<CharacterBase>(false));
    for (CharacterBase* c : crew) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->characterState, CharacterState::Start);
        EXPECT_TRUE(c->gameObject().CompareTag("Bot"));
    }
    GameEvent::OnMoveToPlay.Invoke();
    const engine::Vector3 before = crew[0]->transform().position();
    driver.StepFrames(1);
    EXPECT_EQ(crew[0]->characterState, CharacterState::MovingToCar);
    EXPECT_LE(engine::Vector3::Distance(before, crew[0]->transform().position()), 10.f / 60.f + 1e-4f);

    ASSERT_TRUE(
        driver.RunUntil([&] { return crew[0]->characterState == CharacterState::JumpIntoTheCar; }, 120));
    driver.RunSeconds(0.7);
    EXPECT_EQ(crew[0]->characterState, CharacterState::JumpIntoTheCar);
    driver.RunSeconds(1.5);
    for (size_t i = 0; i < crew.size(); ++i) {
        EXPECT_EQ(crew[i]->characterState, i < 3 ? CharacterState::FindingTarget : CharacterState::Free) << i;
        EXPECT_EQ(crew[i]->transform().position(), t.botPos[i]->position()) << i;
    }
}

// Each bot wears the equipped hero of its own slot, read from the profile at every equip; a slot
// not equipped yet shows its own first hero.
TEST_F(HeroTest, ABotWearsItsSlotsEquippedHero) {
    auto& slot = User::Instance().UserBots2();
    ASSERT_GE(slot.size(), 2u);
    BotController& bot = Bot(ItemID::bot_ak_1);
    EXPECT_NE(bot.characterSkin->DumpInfo().find("skin " + ToString(slot.front()->skin)), std::string::npos);
    slot[1]->skin = SkinChar::char_pooh;
    User::Instance().UserBot2Using(slot[1]);
    GameEvent::OnEquipSkin.Invoke(slot[1].get());
    EXPECT_NE(bot.characterSkin->DumpInfo().find("skin char_pooh"), std::string::npos);
}

// Every crew figure holds every hero skin and the clips the states play, with the "shoot" event,
// and the bots a muzzle bone.
TEST(HeroFigures, EveryFigureHoldsEverySkinAndClip) {
    for (const char* name : {"Hero", "BotPistol", "BotRifle", "BotBazooka"}) {
        const nlohmann::json* data = engine::Resources::LoadJson(std::string("Skeleton/") + name);
        ASSERT_NE(data, nullptr) << name;
        std::set<std::string> skins;
        for (const auto& s : (*data)["skins"])
            skins.insert(s["name"].get<std::string>());
        for (int i = 0; i <= static_cast<int>(SkinChar::char_yellow); ++i)
            EXPECT_TRUE(skins.count(ToString(static_cast<SkinChar>(i)))) << name << " " << i;
        for (const char* clip : {"victory", "run", "jump", "idle", "shoot", "die"})
            EXPECT_TRUE((*data)["animations"].contains(clip)) << name << " " << clip;
        EXPECT_EQ((*data)["animations"]["shoot"]["events"][0]["name"], "shoot") << name;
        bool muzzle = false;
        for (const auto& b : (*data)["bones"])
            muzzle = muzzle || b["name"] == "muzzle";
        EXPECT_EQ(muzzle, std::string(name) != "Hero") << name;
    }
}

// What the battle's events make of the crew: the bots hunt where the hero rests, and both cheer a
// win and fall with the car (the hero cheers in its clip alone). The hero's clip follows the gun.
TEST_F(HeroTest, TheBattlesEventsMoveTheCrew) {
    struct Case {
        engine::Event<>* event;
        CharacterState bot;
        CharacterState hero;
    };
    const Case cases[]{
        {&GameEvent::OnMoveToPlay, CharacterState::MovingToCar, CharacterState::MovingToCar},
        {&GameEvent::OnStartGame, CharacterState::FindingTarget, CharacterState::Free},
        {&GameEvent::OnPlayerLose, CharacterState::Die, CharacterState::Die},
        {&GameEvent::OnReviveGame, CharacterState::FindingTarget, CharacterState::Free},
        {&GameEvent::OnPlayerWin, CharacterState::Victory, CharacterState::Free},
    };
    BotController& bot = Bot();
    auto* hero =
        dynamic_cast<PlayerCharacterController*>(Talven::GameCore::ContentPoolable::Emit(ItemID::player_1));
    ASSERT_NE(hero, nullptr);
    for (const Case& c : cases) {
        c.event->Invoke();
        EXPECT_EQ(bot.characterState, c.bot) << ToString(c.bot);
        EXPECT_EQ(hero->characterState, c.hero) << ToString(c.hero);
    }
    EXPECT_EQ(hero->anim->GetAnimID(), AnimID::victory);
    GameEvent::OnShooting.Invoke();
    EXPECT_EQ(hero->anim->GetAnimID(), AnimID::shoot);
    GameEvent::OnEndShooting.Invoke();
    EXPECT_EQ(hero->anim->GetAnimID(), AnimID::idle);
}
