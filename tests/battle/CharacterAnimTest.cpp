#include "CarFixture.h"

#include "battle/characters/CharacterAnim.h"
#include "battle/characters/CharacterSkin.h"
#include "battle/characters/FxItem.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"

#include <nlohmann/json.hpp>

#include <cmath>

using namespace cartest;

namespace {

AnimData Variant(const char* clip, float event = 0.f, std::vector<AnimEffect> effects = {}) {
    AnimData d;
    d.animName = clip;
    d.animEvent = event;
    d.effects = std::move(effects);
    return d;
}

AnimInfo Info(AnimID id, std::vector<AnimData> variants) {
    AnimInfo info;
    info.id = id;
    info.animDatas = std::move(variants);
    return info;
}

AnimEffect Effect(float delay, std::string bone = "torso", std::string fx = "car_hit_1") {
    AnimEffect e;
    e.bone = std::move(bone);
    e.delay = delay;
    e.fxItems = {std::move(fx)};
    return e;
}

int LiveEffects() {
    int n = 0;
    for (const auto& live : Talven::GameCore::ILiveContent::all)
        if (live && dynamic_cast<FxItem*>(live.get()))
            ++n;
    return n;
}

} // namespace

// The hero's skeleton with a table authored here, prepared as the data load prepares it.
class FigureTest : public CarTest {
protected:
    CharacterAnim& Figure(std::vector<AnimInfo> table) {
        engine::GameObject* go = engine::GameObject::Create("Figure");
        auto* anim = go->AddComponent<engine::SkeletonAnimation>();
        anim->SetSkeletonData("Hero");
        skin = go->AddComponent<CharacterSkin>();
        skin->characterName = "hero";
        skin->anim = anim;
        skin->animInfos = std::move(table);
        skin->OnValidate();
        auto* player = go->AddComponent<CharacterAnim>();
        player->skin = skin;
        player->Init();
        return *player;
    }

    CharacterSkin* skin = nullptr;
};

// duration = clip length / speed, and the event time and every effect delay the same; a speed of
// 0 makes them endless instead of dividing by 0.
TEST_F(FigureTest, RescalingDividesLengthsByTheSpeed) {
    CharacterAnim& a = Figure({Info(AnimID::shoot, {Variant("shoot", 0.06f, {Effect(0.4f)})})});
    AnimData& d = skin->animInfos[0].animDatas[0];
    ASSERT_NE(d.anim, nullptr);
    const float length = d.anim->duration;
    struct Case {
        float speed;
        float factor;
    };
    for (const Case c : {Case{1.f, 1.f}, {2.f, 0.5f}, {0.5f, 2.f}, {1.5f, 1.f / 1.5f}}) {
        a.GetAnimData(AnimID::shoot, c.speed);
        EXPECT_FLOAT_EQ(d.duration, length * c.factor) << c.speed;
        EXPECT_FLOAT_EQ(d.animEvent, 0.06f * c.factor) << c.speed;
        EXPECT_FLOAT_EQ(d.effects[0].delay, 0.4f * c.factor) << c.speed;
        EXPECT_FLOAT_EQ(d.animEventNormal, 0.06f);
    }
    a.GetAnimData(AnimID::shoot, 0.f);
    EXPECT_TRUE(std::isinf(d.duration));
    EXPECT_TRUE(std::isinf(d.effects[0].delay));
    // Playing sets the figure's speed and returns the variant at that speed.
    AnimData* played = a.PlayAnim(AnimID::shoot, false, 2.f, false);
    ASSERT_EQ(played, &d);
    EXPECT_FLOAT_EQ(played->duration, length / 2.f);
    EXPECT_FLOAT_EQ(a.TimeScale(), 2.f);
    EXPECT_FLOAT_EQ(a.PlayAnim(AnimID::shoot, false, 1.f, false)->duration, length);
}

// An effect with delay 0.4 played at speed 2 appears after 0.2 s of game time, at its bone; a
// paused game holds it.
TEST_F(FigureTest, EffectsWaitTheirDelayInGameTime) {
    CharacterAnim& a = Figure(
        {Info(AnimID::hit, {Variant("hit", 0.f, {Effect(0.4f)})}), Info(AnimID::idle, {Variant("idle")})});
    driver.StepFrames(1);
    a.PlayAnim(AnimID::hit, false, 2.f, true);
    driver.RunSeconds(0.15);
    EXPECT_EQ(LiveEffects(), 0);
    engine::Time::timeScale = 0.f;
    driver.RunSeconds(1.0);
    EXPECT_EQ(LiveEffects(), 0);
    engine::Time::timeScale = 1.f;
    driver.RunSeconds(0.2);
    EXPECT_EQ(LiveEffects(), 1);
    // Without the effects flag nothing is spawned (the first spark lives 0.5 s).
    a.PlayAnim(AnimID::hit, false, 1.f, false);
    driver.RunSeconds(0.25);
    EXPECT_EQ(LiveEffects(), 1);
}

// A missing id plays idle instead, logged once; with no idle either nothing plays. A variant whose
// clip the skeleton lacks is dropped when the data is prepared, so its id counts as missing.
TEST_F(FigureTest, AMissingClipFallsBackToIdleAndIsLoggedOnce) {
    engine::Debug::ClearCaptured();
    CharacterAnim& a =
        Figure({Info(AnimID::idle, {Variant("idle")}), Info(AnimID::run, {Variant("no_such_clip")})});
    for (int i = 0; i < 3; ++i) {
        AnimData* d = a.PlayAnim(AnimID::die, false, 1.f, false);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->id, AnimID::idle);
        EXPECT_EQ(a.GetAnimID(), AnimID::idle);
    }
    EXPECT_EQ(a.PlayAnim(AnimID::run, true, 1.f, false)->id, AnimID::idle);
    int lines = 0;
    for (const auto& e : engine::Debug::Captured())
        if (e.message == "Miss anim die in hero")
            ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(engine::Debug::Contains("Miss anim run in hero", engine::LogType::Error));

    CharacterAnim& bare = Figure({});
    EXPECT_EQ(bare.PlayAnim(AnimID::die, false, 1.f, false), nullptr);
    EXPECT_EQ(bare.GetAnimData(AnimID::die, 1.f), nullptr);
    EXPECT_FLOAT_EQ(bare.PlayingDuration(1.f), 0.f);
}

// The first entry of an id is served, and every variant carries its entry's id once prepared.
TEST_F(FigureTest, PreparationStampsIdsAndTheFirstEntryWins) {
    CharacterAnim& a = Figure({Info(AnimID::victory, {Variant("victory"), Variant("jump")}),
                               Info(AnimID::victory, {Variant("die")})});
    for (const AnimData& d : skin->animInfos[0].animDatas)
        EXPECT_EQ(d.id, AnimID::victory);
    for (int i = 0; i < 10; ++i) {
        const std::string clip = a.GetAnimData(AnimID::victory, 1.f)->animName;
        EXPECT_TRUE(clip == "victory" || clip == "jump") << clip;
    }
    EXPECT_EQ(skin->characterName, "hero");
    EXPECT_EQ(skin->spineData.AllBones.front(), "root");
}

// Events reach the owner by name as the clip crosses them.
TEST_F(FigureTest, AnimationEventsAreForwardedByName) {
    CharacterAnim& a = Figure({Info(AnimID::shoot, {Variant("shoot")})});
    std::vector<std::string> heard;
    a.OnHandleEvent.AddListener([&heard](const std::string& name) { heard.push_back(name); });
    a.PlayAnim(AnimID::shoot, true, 1.f, false);
    driver.RunSeconds(0.05);
    EXPECT_EQ(heard, std::vector<std::string>{"shoot"});
}

// Skins: one at a time, "car/phase" for the car, and an unknown name keeps what the figure wears.
TEST_F(FigureTest, SkinChangesReplaceTheWholeSkin) {
    Figure({});
    ASSERT_TRUE(skin->SetSkin("luffy"));
    ASSERT_TRUE(skin->SetSkin("char_pooh"));
    const auto* torso = skin->skeleton->GetAttachment(skin->skeleton->data().FindSlotIndex("torso"), "torso");
    ASSERT_NE(torso, nullptr);
    EXPECT_EQ(torso->color, *engine::Color::FromHex("#f4c542"));
    engine::Debug::ClearCaptured();
    EXPECT_FALSE(skin->SetSkin("nobody"));
    EXPECT_FALSE(skin->SetSkin("nobody"));
    EXPECT_NE(skin->DumpInfo().find("char_pooh"), std::string::npos);
    EXPECT_EQ(engine::Debug::Captured().size(), 1u);

    TrainManager& t = Car();
    CharacterSkin& carSkin = *t.characterAnim->skin;
    EXPECT_TRUE(carSkin.CarSetSkin("car_3", "phase_2"));
    EXPECT_NE(carSkin.DumpInfo().find("car_3/phase_2"), std::string::npos);
}

// The hero and weapon skin lists are rebuilt by prefix when the skeleton has more than one skin.
TEST_F(FigureTest, SkinListsFollowTheirPrefixes) {
    auto data = [](std::vector<std::string> skins) {
        nlohmann::json j = {{"bones", {{{"name", "root"}}}}, {"skins", nlohmann::json::array()}};
        for (const auto& s : skins)
            j["skins"].push_back({{"name", s}});
        std::string error;
        return engine::SkeletonDataAsset::Parse("t", j, error);
    };
    Figure({});
    skin->spineData.skinsNV = {"kept"};
    skin->spineData.skinsVK = {"kept"};
    skin->anim->SetSkeletonData(data({"only"}));
    skin->OnValidate();
    EXPECT_EQ(skin->spineData.skins, std::vector<std::string>{"only"});
    EXPECT_EQ(skin->spineData.skinsNV, std::vector<std::string>{"kept"});
    skin->anim->SetSkeletonData(data({"CharBlue", "RifleOne", "Plain"}));
    skin->OnValidate();
    EXPECT_EQ(skin->spineData.skins.size(), 3u);
    EXPECT_EQ(skin->spineData.skinsNV, std::vector<std::string>{"CharBlue"});
    EXPECT_EQ(skin->spineData.skinsVK, std::vector<std::string>{"RifleOne"});
}
