/*
 * Checks the component that lets a content object play sounds by short local names, which it maps
 * to full names in the shared sound player. The fixture first sets up that player with three
 * sounds, then instantiates a registered template, so the component starts with its data already
 * in place, and counts what reaches the recording backend.
 */
#include "AudioFixture.h"

#include "framework/audio/AudioAssistant.h"
#include "framework/audio/ContentSound.h"
#include "framework/audio/ISounded.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

#include <string>
#include <vector>

namespace {

// Stands in for a part that declares the sound names it may ask for.
class Sounded final : public engine::Behaviour, public ISounded {
public:
    std::vector<std::string> names;
    std::vector<std::string> GetSoundNames() const override { return names; }
};

// A content object whose sounds are set with its template's data, as effect templates are.
engine::TemplateRegistration effect("ContentSoundTest.Effect", [](engine::GameObject& root) {
    auto* sound = root.AddComponent<ContentSound>();
    // "hit" appears twice on purpose: the entry for Fx/Hit is to stay and the one for Fx/Other to
    // be dropped with an error.
    sound->clips = {{"hit", "Fx/Hit"}, {"spawn", "Fx/Spawn"}, {"hit", "Fx/Other"}};
    root.AddComponent<Sounded>()->names = {"spawn", "hit"};
    // The two parts overlap in "hit", and "die" has no entry in the map, so the collected names
    // must be merged and must not depend on mapped sounds.
    root.AddComponent<Sounded>()->names = {"hit", "die"};
});

class ContentSoundTest : public AudioFixture {
protected:
    // The base set-up comes first because it creates the folder the clips are written to.
    void SetUp() override {
        AudioFixture::SetUp();
        for (const char* clip : {"hit", "spawn", "other"})
            Clip(clip, 0.5f);
        auto* assistant = engine::GameObject::Create("AudioAssistant")->AddComponent<AudioAssistant>();
        for (auto [name, clip] :
             {std::pair{"Hit", "hit"}, std::pair{"Spawn", "spawn"}, std::pair{"Other", "other"}}) {
            AudioAssistant::Sound& s = assistant->sounds.emplace_back();
            s.name = name;
            s.path = "Fx";
            s.clips.push_back(engine::AudioClip::Load(clip));
        }
        // Init builds the full names such as "Fx/Hit" that the component's map refers to, so it
        // runs before the copy is made.
        assistant->Init();
        copy = engine::Instantiate(engine::Templates::Get("ContentSoundTest.Effect"))
                   .GetComponent<ContentSound>();
    }

    static int Played(const char* clip) { return engine::AudioSystem::recording()->CountPlayed(clip); }

    ContentSound* copy = nullptr;
};

} // namespace

TEST_F(ContentSoundTest, PlaysTheMappedSoundAndNothingForAnUnknownName) {
    copy->Play("spawn");
    EXPECT_EQ(Played("spawn"), 1);
    copy->Play("jump");
    // A full name is no local name.
    copy->Play("Fx/Spawn");
    // Ten frames leave time for a late start to show before the count is taken.
    Step(10);
    EXPECT_EQ(Played("spawn"), 1);
    EXPECT_EQ(engine::AudioSystem::recording()->played().size(), 1u);
}

TEST_F(ContentSoundTest, TheFirstOfTwoEntriesOfOneNameIsKept) {
    copy->Play("hit");
    EXPECT_EQ(Played("hit"), 1);
    EXPECT_EQ(Played("other"), 0);
    EXPECT_TRUE(engine::Debug::Contains("a second sound named 'hit' is left out", engine::LogType::Error));
}

TEST_F(ContentSoundTest, PlayWhileLoopsUntilTheConditionEnds) {
    bool going = true;
    copy->PlayWhile("hit", [&going] { return going; });
    Step(5);
    EXPECT_EQ(Played("hit"), 1);
    EXPECT_FALSE(engine::AudioSystem::recording()->sounding().empty());
    going = false;
    // The condition is polled as frames run, so the sound ends after a step, not when the flag
    // changes.
    Step(2);
    EXPECT_TRUE(engine::AudioSystem::recording()->sounding().empty());
    // A condition that stays true would keep a loop going forever, so silence here shows that an
    // unknown name starts none.
    copy->PlayWhile("jump", [] { return true; });
    Step(2);
    EXPECT_TRUE(engine::AudioSystem::recording()->sounding().empty());
}

TEST_F(ContentSoundTest, ClipNamesAreTheSortedDistinctNamesOfTheObjectsSoundedParts) {
    EXPECT_EQ(copy->GetClipNames(), (std::vector<std::string>{"die", "hit", "spawn"}));
}
