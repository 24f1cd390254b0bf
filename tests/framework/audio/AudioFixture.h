/*
 * Gives the audio tests a temporary data root, a separate save folder and clips whose lengths they
 * choose. Clips are written as real WAV files, so the engine measures their length from the file,
 * and stepping moves time on by a sixtieth of a second a frame.
 */
#pragma once

#include "support/TempDataDir.h"

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// A data folder of silent WAV clips of chosen lengths, and a fresh preferences folder.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "data" / "Audio");
        engine::Resources::SetDataRoot(dir.path() / "data");
        engine::Application::SetPersistentDataPath(dir.path() / "save");
    }

    void Clip(const std::string& name, float seconds) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a clip is loaded.
        std::ofstream(dir.path() / "data" / "Audio" / (name + ".wav"), std::ios::binary) << Wav(seconds);
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine::Runtime::Step(1.0 / 60);
    }

    railfort::testing::TempDataDir dir;

private:
    // Shifting writes the lowest byte first, as WAV requires, whatever the host's byte order.
    static void Put(std::string& s, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    }
    // 16-bit mono silence at 8 kHz.
    static std::string Wav(float seconds) {
        // Rounding to whole samples before doubling keeps the size even: 0.5 s gives 4000 samples
        // and 8000 bytes.
        uint32_t bytes = static_cast<uint32_t>(seconds * 8000) * 2;
        std::string s = "RIFF";
        Put(s, 36 + bytes, 4);
        s += "WAVEfmt ";
        Put(s, 16, 4);
        Put(s, 1, 2);
        Put(s, 1, 2);
        Put(s, 8000, 4);
        Put(s, 16000, 4);
        Put(s, 2, 2);
        Put(s, 16, 2);
        s += "data";
        Put(s, bytes, 4);
        s.append(bytes, '\0');
        return s;
    }
};
