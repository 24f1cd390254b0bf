#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

#include <memory>

namespace engine {

class RecordingAudioBackend;

// Keeps the voices that sound now, ends them when their clip runs out (real time, times the
// pitch; the time scale does not slow sound) and hands them to the backend. The backend is the
// recording one until a window run opens the mixer.
class AudioSystem final {
public:
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Opens the SDL2_mixer backend; keeps the current one (and returns false) when no device opens.
    static bool UseMixer();
    // The recording backend when it is the one in use, else null.
    static RecordingAudioBackend* recording();

    // A new voice; returns its number. A clip that lasts 0 s and does not loop ends at once.
    static int Start(const AudioClipPtr& clip, const VoiceParams& params);
    static void SetVolume(int voice, float volume);
    static void Stop(int voice);
    static bool IsSounding(int voice);
    // Seconds into the clip (0 for a voice that is gone).
    static float Position(int voice);

    // Advances every voice by the frame's real time; the runtime calls it once a frame.
    static void Update();
    static void Reset();
};

} // namespace engine
