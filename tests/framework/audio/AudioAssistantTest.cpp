/*
 * Drives the sound and music player against a recording backend, which lists what was started and
 * what still sounds, so no audio device is involved. Tests write clips, add records, call Init and
 * then play by name, mostly through static calls, while stepping frames to move delays, fades and
 * conditions along. Return values matter as much as the recorded voices: a play call gives the
 * clip's length, or 0 when nothing is started.
 */
#include "AudioFixture.h"

#include "framework/audio/AudioAssistant.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

#include <string>

namespace {

class AudioAssistantTest : public AudioFixture {
protected:
    AudioAssistant& Make() {
        auto* assistant = engine::GameObject::Create("AudioAssistant")->AddComponent<AudioAssistant>();
        return *assistant;
    }
    // Records are added before Init, because Init derives each fullName from path and name.
    void AddSound(AudioAssistant& a, std::string name, std::string path, std::vector<std::string> clips) {
        AudioAssistant::Sound& s = a.sounds.emplace_back();
        s.name = std::move(name);
        s.path = std::move(path);
        for (const auto& c : clips)
            s.clips.push_back(engine::AudioClip::Load(c));
    }
    void AddTrack(AudioAssistant& a, std::string name, const char* clip) {
        AudioAssistant::MusicTrack& t = a.musics.emplace_back();
        t.name = std::move(name);
        t.track = engine::AudioClip::Load(clip);
    }
    engine::RecordingAudioBackend& Rec() { return *engine::AudioSystem::recording(); }
    // The volume of the sounding voice of that clip (-1 when none sounds).
    float Sounding(const std::string& clip) {
        for (const auto& [voice, p] : Rec().sounding())
            if (p.clip == clip)
                return p.volume;
        return -1.f;
    }
};

} // namespace

// The stored effect volume is written before Init so that all 20 sources pick it up; music has no
// stored value here and gets 1. An empty path adds no slash to the full name.
TEST_F(AudioAssistantTest, InitMakesTheSourcesAndAppliesTheStoredVolumes) {
    engine::PlayerPrefs::SetFloat("SFX Volume", 0.5f);
    auto& a = Make();
    AddSound(a, "Coin", "", {"coin"});
    AddSound(a, "Hit", "Fx/Enemy", {"hit"});
    a.Init();
    ASSERT_TRUE(a.musicSource);
    EXPECT_EQ(a.musicSource->gameObject().name(), "MusicSource");
    EXPECT_TRUE(a.musicSource->loop());
    EXPECT_FLOAT_EQ(a.musicSource->volume(), 1.f);
    ASSERT_EQ(a.soundSources.size(), 20u);
    EXPECT_EQ(a.soundSources[0]->gameObject().name(), "SoundSource1");
    EXPECT_EQ(a.soundSources[19]->gameObject().name(), "SoundSource20");
    for (const auto& s : a.soundSources) {
        EXPECT_FLOAT_EQ(s->volume(), 0.5f);
        EXPECT_FALSE(s->loop());
    }
    EXPECT_EQ(a.sounds[0].fullName, "Coin");
    EXPECT_EQ(a.sounds[1].fullName, "Fx/Enemy/Hit");

    // A second Init must reuse the sources, not add another 20.
    a.Init();
    EXPECT_EQ(a.soundSources.size(), 20u);
    a.SetMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Music Volume"), 0.25f);
    EXPECT_FLOAT_EQ(a.musicSource->volume(), 0.25f);
}

TEST_F(AudioAssistantTest, MixBufferLetsOneStartOfANamePerTenthOfASecond) {
    Clip("coin", 0.5f);
    auto& a = Make();
    AddSound(a, "Coin", "", {"coin"});
    AddSound(a, "Empty", "", {});
    a.Init();
    Step();
    EXPECT_FLOAT_EQ(AudioAssistant::PlaySound("Coin"), 0.5f);
    EXPECT_EQ(AudioAssistant::PlaySound("Coin"), 0.f);
    EXPECT_EQ(AudioAssistant::PlaySound("Nope"), 0.f);
    EXPECT_EQ(AudioAssistant::PlaySound("Empty"), 0.f);
    // Three frames are 0.05 s, still inside the tenth of a second. Five more make 8 / 60, about
    // 0.13 s, and the name may start again.
    Step(3);
    EXPECT_EQ(AudioAssistant::PlaySound("Coin"), 0.f);
    Step(5);
    EXPECT_FLOAT_EQ(AudioAssistant::PlaySound("Coin"), 0.5f);
    EXPECT_EQ(Rec().CountPlayed("coin"), 2);
}

TEST_F(AudioAssistantTest, TheTwentyFirstBusySoundGoesToTheFirstSource) {
    Clip("long", 5.f);
    auto& a = Make();
    // Each sound gets its own name, since repeats of one name within a tenth of a second would be
    // refused before the sources ran out.
    for (int i = 0; i < 21; ++i)
        AddSound(a, std::string("s").append(std::to_string(i)), "", {"long"});
    a.Init();
    for (int i = 0; i < 21; ++i)
        EXPECT_FLOAT_EQ(AudioAssistant::PlaySound(std::string("s").append(std::to_string(i))), 5.f);
    const auto& played = Rec().played();
    ASSERT_EQ(played.size(), 21u);
    EXPECT_EQ(played[19].source, "SoundSource20");
    EXPECT_EQ(played[20].source, "SoundSource1");
    // All 21 voices still sound, so source 1 carries two at once: the extra sound does not cut off
    // the first.
    EXPECT_EQ(Rec().sounding().size(), 21u);
    a.StopSound();
    EXPECT_TRUE(Rec().sounding().empty());
}

TEST_F(AudioAssistantTest, LoopingSoundStopsInTheFirstFrameItsConditionFails) {
    Clip("engine", 1.f);
    Clip("coin", 0.2f);
    auto& a = Make();
    AddSound(a, "Engine", "", {"engine"});
    AddSound(a, "Coin", "", {"coin"});
    a.Init();
    bool running = true;
    AudioAssistant::PlaySoundWhile("Engine", [&] { return running; });
    // 120 frames are 2 s, twice the clip's length, so the source can still be playing only because
    // it loops.
    Step(120);
    EXPECT_TRUE(a.soundSources[0]->isPlaying());
    EXPECT_TRUE(a.soundSources[0]->loop());
    running = false;
    Step();
    EXPECT_FALSE(a.soundSources[0]->isPlaying());
    EXPECT_FALSE(a.soundSources[0]->loop());
    // Loop flag and clip are both cleared, which returns the source to the pool: the next sound
    // goes to source 1 again.
    EXPECT_EQ(a.soundSources[0]->clip(), nullptr);
    AudioAssistant::PlaySound("Coin");
    EXPECT_EQ(Rec().played().back().source, "SoundSource1");
}

TEST_F(AudioAssistantTest, DelayedClipWaitsScaledTime) {
    Clip("boom", 0.75f);
    auto& a = Make();
    a.Init();
    // The returned length is the clip's own 0.75 s, without the delay, and it comes back before
    // anything is heard.
    EXPECT_FLOAT_EQ(AudioAssistant::PlaySound(engine::AudioClip::Load("boom"), 0.5f), 0.75f);
    EXPECT_EQ(AudioAssistant::PlaySound(nullptr, 0.5f), 0.f);
    engine::Time::timeScale = 0.f;
    // A whole real second passes at time scale 0 without using up the delay. The 40 frames after
    // that are about 0.67 s, enough for the 0.5 s.
    Step(60);
    EXPECT_EQ(Rec().CountPlayed("boom"), 0);
    engine::Time::timeScale = 1.f;
    Step(40);
    EXPECT_EQ(Rec().CountPlayed("boom"), 1);
}

TEST_F(AudioAssistantTest, MusicFadesInThenCrossFadesOnUnscaledTime) {
    Clip("calm", 10.f);
    Clip("battle", 10.f);
    engine::PlayerPrefs::SetFloat("Music Volume", 0.8f);
    auto& a = Make();
    AddTrack(a, "calm", "calm");
    AddTrack(a, "battle", "battle");
    a.Init();
    // Game time stands still for the whole test, so any change of volume below must come from
    // unscaled time.
    engine::Time::timeScale = 0.f;
    EXPECT_FLOAT_EQ(a.PlayMusic("calm"), 10.f);
    EXPECT_FLOAT_EQ(Sounding("calm"), 0.f);
    // Asking for the track that is already current starts nothing and returns 0.
    EXPECT_EQ(a.PlayMusic("calm"), 0.f);
    Step(6);
    // Six frames give five steps of a sixtieth of the player's volume, about 0.067. The rise does
    // not keep that pace: 20 frames later it is at the full 0.8, where a straight line would give
    // about 0.33.
    EXPECT_NEAR(Sounding("calm"), 0.8f * 5 / 60, 1e-3f);
    Step(20);
    EXPECT_FLOAT_EQ(Sounding("calm"), 0.8f);

    a.PlayMusic("battle");
    // The old track drops at once to a tenth of the player's volume, 0.08, and then loses a
    // sixtieth of that volume a frame: 0.04 after three frames. The tenth is used up after six, so
    // by the eighth frame its voice is gone.
    EXPECT_FLOAT_EQ(Sounding("calm"), 0.8f * 0.1f);
    Step(3);
    EXPECT_NEAR(Sounding("calm"), 0.8f * (0.1f - 3.f / 60), 1e-3f);
    Step(5);
    EXPECT_EQ(Sounding("calm"), -1.f);
    EXPECT_GE(Sounding("battle"), 0.f);
    Step(30);
    EXPECT_FLOAT_EQ(Sounding("battle"), 0.8f);
    EXPECT_EQ(a.currentMusic, "battle");

    // Stopping has no fade: the voices are gone without another frame.
    a.StopMusic();
    EXPECT_EQ(a.currentMusic, "");
    EXPECT_TRUE(Rec().sounding().empty());
}

// Built from the game's own template rather than the fixture, to check the real records. Init has
// to run first, as it fills in fullName.
TEST(AudioAssistantData, TheGameSoundsHaveRecords) {
    auto& a = *engine::Templates::Build("AudioAssistant").GetComponent<AudioAssistant>();
    a.Init();
    for (const char* name : {"Coin", "Rewarded"})
        EXPECT_TRUE(std::ranges::any_of(a.sounds, [&](const auto& s) {
            return s.fullName == name && !s.clips.empty();
        })) << name;
}
