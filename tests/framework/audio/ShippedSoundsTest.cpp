#include "framework/audio/AudioAssistant.h"
#include "framework/audio/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

// Every clip the game's sound records name, as the game loads them.
std::vector<engine::AudioClipPtr> RecordClips() {
    std::vector<engine::AudioClipPtr> clips;
    for (const auto& s : engine::Templates::Build("AudioManager").GetComponent<AudioManager>()->sounds)
        clips.push_back(s.clip);
    auto& assistant = *engine::Templates::Build("AudioAssistant").GetComponent<AudioAssistant>();
    assistant.Init();
    for (const auto& s : assistant.sounds)
        clips.insert(clips.end(), s.clips.begin(), s.clips.end());
    for (const auto& m : assistant.musics)
        clips.push_back(m.track);
    return clips;
}

} // namespace

// A clip without a file is silent and lasts 0 s, so a misnamed or unreadable file would only show
// as a sound the player never hears and a timing that collapses to nothing.
TEST(ShippedSounds, EveryClipTheRecordsNameIsAFileWithALength) {
    for (const auto& clip : RecordClips()) {
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->hasFile()) << clip->name();
        EXPECT_GT(clip->length(), 0.05f) << clip->name();
    }
}

TEST(ShippedSounds, EverySoundFileIsOneTheRecordsName) {
    std::set<std::string> named;
    for (const auto& clip : RecordClips())
        named.insert(clip->name());
    for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::dataRoot() / "Audio")) {
        const auto ext = entry.path().extension();
        if (ext == ".wav" || ext == ".ogg") {
            EXPECT_TRUE(named.contains(entry.path().stem().string())) << entry.path().filename();
        }
    }
}
