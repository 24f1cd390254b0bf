/*
 * Checks the record-based player: it finds a record by name and plays it on that record's own
 * source, with volume and mute set by type. Tests build a manager from a list of records and then
 * read either the sources, which hold the lasting settings, or the recording backend, which holds
 * what each start sounded like. One static instance is shared, so a second manager has to give way
 * to the first.
 */
#include "AudioFixture.h"

#include "framework/audio/AudioManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Templates.h"

namespace {

class AudioManagerTest : public AudioFixture {
protected:
    AudioManager& Make(std::vector<SoundXinHonSaoundCu> records) {
        // The scope stays open until the records are assigned and ends as the function returns, so
        // the manager is not left to start with an empty list.
        engine::BuildScope scope;
        auto* manager = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        manager->sounds = std::move(records);
        return *manager;
    }
    SoundXinHonSaoundCu Record(const char* name, TypeAudio type, const char* clip, float volume = 1.f,
                               bool loop = false) {
        SoundXinHonSaoundCu r;
        r.name = name;
        r.type = type;
        r.clip = engine::AudioClip::Load(clip);
        r.volume = volume;
        r.loop = loop;
        return r;
    }
    engine::RecordingAudioBackend& Rec() { return *engine::AudioSystem::recording(); }
};

} // namespace

TEST_F(AudioManagerTest, PlaysHomeBeforeTheFirstFrameAndOnlyTheFirstRecordOfAName) {
    Clip("home", 5.f);
    Clip("click1", 1.f);
    Clip("click2", 1.f);
    auto& manager = Make({Record("Home", TypeAudio::Music, "home", 0.5f, true),
                          Record("BtnClick", TypeAudio::Sound, "click1"),
                          Record("BtnClick", TypeAudio::Sound, "click2")});
    Step();
    EXPECT_EQ(Rec().CountPlayed("home"), 1);
    // Read before the other plays, while the last start recorded is still Home's.
    EXPECT_FLOAT_EQ(Rec().played().back().volume, 0.5f);
    EXPECT_TRUE(Rec().played().back().loop);
    // Two records share this name and the first one wins; a name without a record is ignored.
    manager.Play("BtnClick");
    manager.Play("NoSuchSound");
    EXPECT_EQ(Rec().CountPlayed("click1"), 1);
    EXPECT_EQ(Rec().CountPlayed("click2"), 0);
    manager.Stop("BtnClick");
    // Stop acts on the named record alone, so the music in record 0 goes on.
    EXPECT_FALSE(manager.sounds[1].source->isPlaying());
    EXPECT_TRUE(manager.sounds[0].source->isPlaying());
}

TEST_F(AudioManagerTest, PlayingAgainRestartsFromTheBeginning) {
    Clip("shot", 2.f);
    auto& manager = Make({Record("Shoot", TypeAudio::Sound, "shot")});
    manager.Play("Shoot");
    Step(30);
    // 30 frames are half a second into a 2 s clip. The second Play is checked without another
    // step, so a position near 0 can only come from a restart.
    EXPECT_GT(manager.sounds[0].source->time(), 0.4f);
    manager.Play("Shoot");
    EXPECT_LT(manager.sounds[0].source->time(), 0.05f);
    EXPECT_EQ(Rec().CountPlayed("shot"), 2);
}

TEST_F(AudioManagerTest, MutesByTypeNameAndScalesVolumesByType) {
    auto& manager =
        Make({Record("gameplay", TypeAudio::Music, "m", 0.8f), Record("Shoot", TypeAudio::Sound, "s", 0.5f)});
    manager.MuteAdio(true, "Music");
    EXPECT_TRUE(manager.sounds[0].source->mute());
    EXPECT_FALSE(manager.sounds[1].source->mute());
    // The type is matched by its name as text. "Effects" is the name of neither type, so nothing
    // changes; effects answer to "Sound".
    manager.MuteAdio(true, "Effects");
    EXPECT_FALSE(manager.sounds[1].source->mute());
    manager.MuteAdio(false, "Music");
    EXPECT_FALSE(manager.sounds[0].source->mute());

    // The first factor is for sounds and the second for music. Each multiplies the record's own
    // volume: music becomes 0.8 * 0.25 = 0.2 and the effect 0.5 * 0.5 = 0.25.
    manager.VolumBySlider(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(manager.sounds[0].source->volume(), 0.2f);
    EXPECT_FLOAT_EQ(manager.sounds[1].source->volume(), 0.25f);
}

TEST_F(AudioManagerTest, ASecondPlayerDestroysItselfAndTheFirstKeepsPlaying) {
    Clip("home", 5.f);
    auto& first = Make({Record("Home", TypeAudio::Music, "home")});
    // The Ref reads as empty once its object is destroyed, where a plain pointer would be left
    // dangling.
    engine::Ref<engine::GameObject> second(&Make({Record("Home", TypeAudio::Music, "home")}).gameObject());
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioManager::instance.get(), &first);
    // One start in total means that the second manager did not play Home before it went.
    EXPECT_EQ(Rec().CountPlayed("home"), 1);
}

// A missing name would pass unnoticed in play, because Play ignores unknown names; this list makes
// it a failure. The record must also have its source.
TEST(AudioManagerData, EveryNameTheGamePlaysHasARecord) {
    auto& manager = *engine::Templates::Build("AudioManager").GetComponent<AudioManager>();
    for (const char* name :
         {"BtnClick",   "Home",        "gameplay",  "WinGame",         "loser",        "levelUp",
          "levelUp2",   "unlockitem",  "musicspin", "trainRunning",    "Shoot",        "bazoka",
          "bazoka2",    "boomPlane",   "SFXSmoke",  "fxHealing",       "DroneSpawn",   "droneAtk",
          "LazeTwich",  "warningBoss", "bosssound", "spawnEnemybasic", "enemyTank",    "basicEneAtk",
          "TankEneAtk", "ombom",       "Enemydie2", "Dragonfire",      "DragonAtkGan", "DragonDie"})
        EXPECT_TRUE(std::ranges::any_of(manager.sounds, [&](const auto& s) {
            return s.name == name && s.source;
        })) << name;
}

// A bomb's blast at a volume of its own leaves the player's choices (the sound factor, the mute)
// and every later play as they were.
TEST_F(AudioManagerTest, OneSoundAtAVolumeOfItsOwnLeavesThePlayersSettings) {
    Clip("boom", 1.f);
    Clip("click", 1.f);
    auto& manager = Make({Record("boomPlane", TypeAudio::Sound, "boom", 0.8f),
                          Record("BtnClick", TypeAudio::Sound, "click", 0.5f)});
    manager.VolumBySlider(0.5f, 1.f);
    // The blast sounds at 0.8 * 0.5 * 0.3 = 0.12, while its source stays at 0.4: the extra factor
    // applies to this start and is not stored.
    manager.PlayAtVolume("boomPlane", 0.3f);
    ASSERT_EQ(Rec().CountPlayed("boom"), 1);
    EXPECT_FLOAT_EQ(Rec().played().back().volume, 0.8f * 0.5f * 0.3f);
    EXPECT_FLOAT_EQ(manager.sounds[0].source->volume(), 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(manager.sounds[1].source->volume(), 0.5f * 0.5f);

    manager.Play("boomPlane");
    EXPECT_FLOAT_EQ(Rec().played().back().volume, 0.8f * 0.5f) << "the next play is at the player's volume";
    // A factor above 1 is held at 1, so 4 gives 0.4, not 1.6.
    manager.PlayAtVolume("boomPlane", 4.f);
    EXPECT_FLOAT_EQ(Rec().played().back().volume, 0.8f * 0.5f) << "never louder than the player allows";

    manager.MuteAdio(true, "Sound");
    // The start is still recorded, but at volume 0, and playing must not lift the mute.
    manager.PlayAtVolume("boomPlane", 0.3f);
    EXPECT_FLOAT_EQ(Rec().played().back().volume, 0.f) << "a muted player hears nothing";
    EXPECT_TRUE(manager.sounds[0].source->mute());
    // An unknown name must simply return; there is no result to compare.
    manager.PlayAtVolume("NoSuchSound", 0.3f);
}
