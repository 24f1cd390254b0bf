/*
 * Plays clips through audio sources and checks what reached the backend. Byte helpers build small
 * WAV and Ogg files, the fixture writes them under a temporary data root, and the tests load them
 * by name, play them and step the runtime until they run out. Outside the last test, sounds go to
 * a recording backend, whose lists of played, sounding and stopped clips take the place of
 * listening. The audio system, clip cache and data root are static state, so the fixture resets or
 * replaces them before a test loads anything.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Least significant byte first, as both RIFF and Ogg store numbers: 8000 (0x1F40) becomes 40 1F 00
// 00.
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}

// A silent 16-bit mono WAV of the given length.
std::string Wav(float seconds, uint32_t rate = 8000) {
    // The cast drops a partial sample before doubling, so the data holds whole 16-bit samples: 1
    // second at 8000 gives 16000 bytes.
    uint32_t bytes = static_cast<uint32_t>(seconds * rate) * 2;
    std::string s = "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data
    // header, then the samples.
    Put32(s, 36 + bytes);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);
    Put16(s, 1);
    Put32(s, rate);
    Put32(s, rate * 2);
    Put16(s, 2);
    Put16(s, 16);
    s += "data";
    Put32(s, bytes);
    s.append(bytes, '\0');
    return s;
}

// Builds a page with one segment. The packet length goes into a single byte, where 255 would mean
// the packet continues, so packets must stay shorter than that. Type 2 marks the first page of a
// stream and 4 the last.
std::string OggPage(uint8_t type, uint64_t granule, const std::string& packet) {
    std::string s = "OggS";
    s.push_back('\0');
    s.push_back(static_cast<char>(type));
    Put32(s, static_cast<uint32_t>(granule));
    Put32(s, static_cast<uint32_t>(granule >> 32));
    Put32(s, 7); // serial
    Put32(s, 0); // sequence
    Put32(s, 0); // checksum, not read
    s.push_back('\1');
    s.push_back(static_cast<char>(packet.size()));
    return s + packet;
}

// The pages an Ogg Vorbis length is read from: the identification header and a last page.
std::string Ogg(uint32_t rate, uint64_t samples) {
    std::string id = "\x01vorbis";
    Put32(id, 0);
    id.push_back('\2');
    Put32(id, rate);
    id.append(12, '\0');
    // The granule is the sample count reached by the end of a page. The middle page carries half
    // of it, so a reader that stopped there would get 1.25 seconds for Home instead of 110250 /
    // 44100 = 2.5.
    return OggPage(2, 0, id) + OggPage(0, samples / 2, std::string(40, 'x')) + OggPage(4, samples, "end");
}

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        AudioSystem::Reset();
        AudioClip::ClearCache();
        savedRoot = Resources::dataRoot();
        Resources::SetDataRoot(dir.path());
        std::filesystem::create_directories(dir.path() / "Audio" / "Sfx");
        Write("Audio/Sfx/Shoot.wav", Wav(1.f));
        Write("Audio/Home.ogg", Ogg(44100, 44100 * 5 / 2));
        // Exists on disk but has no format or data chunk, so it tests a clip with a file and no
        // length.
        Write("Audio/Broken.wav", "RIFF....WAVEjunk");
    }
    void TearDown() override {
        Resources::SetDataRoot(savedRoot);
        AudioClip::ClearCache();
    }
    void Write(const std::string& rel, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before a test loads the file.
        std::ofstream(dir.path() / rel, std::ios::binary) << bytes;
    }
    // Valid only while the recording backend is in use; recording() is null once the mixer has
    // taken over.
    RecordingAudioBackend& rec() { return *AudioSystem::recording(); }
    // The clip is set after the component joins an active object, too late for play on awake, so
    // the tests count only sounds they start themselves.
    AudioSource& Source(const char* name, const char* clip) {
        auto* go = GameObject::Create(name);
        auto* s = go->AddComponent<AudioSource>();
        s->SetClip(AudioClip::Load(clip));
        return *s;
    }
    // Adding 0.5 rounds to the nearest step, so a product just under a whole number does not lose
    // one: 0.4 runs four steps of 0.1.
    static void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 10 + 0.5); ++i)
            Runtime::Step(0.1);
    }

    railfort::testing::TempDataDir dir;
    std::filesystem::path savedRoot;
};

} // namespace

TEST_F(Audio, ClipsAreKnownByNameWithTheirLengths) {
    struct Case {
        const char* name;
        bool hasFile;
        float length;
    };
    // A name without a usable file still gives a clip, with length 0. "../Audio/Home" would reach
    // the real Home.ogg if names could climb out of the folder, so it must count as missing.
    const Case cases[] = {
        {"Sfx/Shoot", true, 1.f},   {"Home", true, 2.5f},          {"Broken", true, 0.f},
        {"NoSuchClip", false, 0.f}, {"../Audio/Home", false, 0.f}, {"/etc/passwd", false, 0.f},
    };
    for (const auto& c : cases) {
        AudioClipPtr clip = AudioClip::Load(c.name);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_EQ(clip->hasFile(), c.hasFile) << c.name;
        EXPECT_NEAR(clip->length(), c.length, 1e-4f) << c.name;
    }
    EXPECT_EQ(AudioClip::Load("Home"), AudioClip::Load("Home"));
    EXPECT_FALSE(AudioClip::Load(""));
}

TEST_F(Audio, RecordsWhatPlayedAndHowLoud) {
    AudioSource& shot = Source("Gun", "Sfx/Shoot");
    shot.SetVolume(0.4f);
    shot.SetPitch(1.5f);
    shot.Play();
    ASSERT_EQ(rec().played().size(), 1u);
    const auto& p = rec().played()[0];
    EXPECT_EQ(p.clip, "Sfx/Shoot");
    EXPECT_EQ(p.source, "Gun");
    EXPECT_FLOAT_EQ(p.volume, 0.4f);
    EXPECT_FLOAT_EQ(p.pitch, 1.5f);
    EXPECT_FALSE(p.loop);
    EXPECT_TRUE(p.hasFile);

    shot.SetMute(true);
    // With one sound running, begin() is that sound. Its entry follows the source, so mute and
    // volume changes show without another Play.
    EXPECT_FLOAT_EQ(rec().sounding().begin()->second.volume, 0.f);
    EXPECT_TRUE(shot.isPlaying()); // muted sounds keep running
    shot.SetMute(false);
    shot.SetVolume(0.8f);
    EXPECT_FLOAT_EQ(rec().sounding().begin()->second.volume, 0.8f);
}

// At pitch 2 the one-second clip lasts 0.5 seconds: still playing at 0.4, over by 0.6. At pitch 1
// it is over by 1.1. A sound that runs out by itself is not listed in stopped().
TEST_F(Audio, SoundEndsAfterItsLengthOnRealTimeTimesPitch) {
    AudioSource& normal = Source("a", "Sfx/Shoot");
    AudioSource& fast = Source("b", "Sfx/Shoot");
    fast.SetPitch(2.f);
    normal.Play();
    fast.Play();
    Time::timeScale = 0.f; // a paused game does not hold its sounds
    Seconds(0.4);
    EXPECT_NEAR(normal.time(), 0.4f, 1e-3f);
    EXPECT_TRUE(fast.isPlaying());
    Seconds(0.2);
    EXPECT_FALSE(fast.isPlaying());
    EXPECT_TRUE(normal.isPlaying());
    Seconds(0.5);
    EXPECT_FALSE(normal.isPlaying());
    EXPECT_TRUE(rec().sounding().empty());
    EXPECT_TRUE(rec().stopped().empty());
}

TEST_F(Audio, PlayRestartsLoopsKeepGoingAndStopEndsThem) {
    AudioSource& music = Source("Music", "Home");
    music.SetLoop(true);
    music.Play();
    Seconds(3.0);
    EXPECT_TRUE(music.isPlaying());
    // Three seconds into a 2.5 second loop is 0.5 into the second pass.
    EXPECT_NEAR(music.time(), 0.5f, 1e-3f);
    music.Play();
    EXPECT_EQ(rec().CountPlayed("Home"), 2);
    EXPECT_EQ(rec().sounding().size(), 1u);
    EXPECT_EQ(music.time(), 0.f);
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    // The second Play cut off the first sound and Stop ended the second, hence two entries.
    EXPECT_EQ(rec().stopped(), (std::vector<std::string>{"Home", "Home"}));
}

TEST_F(Audio, MissingClipsAreSilentNeverAnError) {
    AudioSource& once = Source("once", "Sfx/NotShipped");
    AudioSource& looped = Source("looped", "Music/NotShipped");
    looped.SetLoop(true);
    once.Play();
    looped.Play();
    once.PlayOneShot(AudioClip::Load("AlsoMissing"));
    once.PlayOneShot(nullptr);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying()); // a looping clip sounds, silently, until stopped
    Seconds(1.0);
    EXPECT_TRUE(looped.isPlaying());
    // Both Play calls and the missing one-shot are recorded; the null one-shot adds nothing.
    EXPECT_EQ(rec().played().size(), 3u);
    EXPECT_FALSE(rec().played()[0].hasFile);
    for (const auto& line : Debug::Captured())
        EXPECT_EQ(line.type, LogType::Log) << line.message;
}

TEST_F(Audio, OneShotsLayerOverTheClipAndStopWithTheSource) {
    AudioSource& src = Source("SoundSource1", "Home");
    src.SetLoop(true);
    src.SetVolume(0.5f);
    src.Play();
    src.PlayOneShot(AudioClip::Load("Sfx/Shoot"), 0.5f);
    EXPECT_EQ(rec().sounding().size(), 2u);
    EXPECT_TRUE(rec().played()[1].oneShot);
    // The one-shot's own volume is multiplied by the source's: 0.5 * 0.5. It sits at index 1
    // because the looping clip was recorded first.
    EXPECT_FLOAT_EQ(rec().played()[1].volume, 0.25f);

    AudioSource& idle = Source("SoundSource2", "Home");
    idle.PlayOneShot(AudioClip::Load("Sfx/Shoot"));
    EXPECT_TRUE(idle.isPlaying()); // a source counts as busy while a one-shot sounds
    Seconds(1.1);
    EXPECT_FALSE(idle.isPlaying());

    src.PlayOneShot(AudioClip::Load("Sfx/Shoot"));
    src.Stop();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(rec().sounding().empty());
}

TEST_F(Audio, DeactivatingOrDestroyingTheObjectStopsItsSounds) {
    AudioSource& a = Source("a", "Home");
    AudioSource& b = Source("b", "Home");
    a.Play();
    b.Play();
    a.gameObject().SetActive(false);
    EXPECT_FALSE(a.isPlaying());
    a.Play(); // an inactive source plays nothing
    EXPECT_EQ(rec().CountPlayed("Home"), 2);
    // The reference b dangles from here on, so only the backend is asked.
    DestroyImmediate(&b.gameObject());
    EXPECT_TRUE(rec().sounding().empty());
}

TEST_F(Audio, PlayOnAwakeStartsAClipSetBeforeTheObjectWakes) {
    auto* go = GameObject::Create("off");
    // Inactive before the component is added, so waking waits until the clip is in place.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->SetClip(AudioClip::Load("Home"));
    EXPECT_EQ(rec().played().size(), 0u);
    go->SetActive(true);
    EXPECT_EQ(rec().CountPlayed("Home"), 1);
}

TEST_F(Audio, MixerBackendPlaysFilesAndSkipsMissingOnes) {
    // SDL reads this variable when it opens audio, so it has to be set before UseMixer.
    setenv("SDL_AUDIODRIVER", "dummy", 1); // the mixer's own path, with no sound card needed
    if (!AudioSystem::UseMixer())
        GTEST_SKIP() << "no audio device";
    EXPECT_EQ(AudioSystem::recording(), nullptr);
    AudioSource& shot = Source("Gun", "Sfx/Shoot");
    AudioSource& none = Source("None", "Missing");
    shot.Play();
    none.Play();
    shot.SetVolume(0.3f);
    EXPECT_TRUE(shot.isPlaying());
    Seconds(0.3);
    shot.Stop();
    EXPECT_FALSE(shot.isPlaying());
    AudioSystem::Reset();
    EXPECT_NE(AudioSystem::recording(), nullptr);
}
