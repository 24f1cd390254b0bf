#pragma once

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/sdk/Services.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace sdktest {

// A data folder of the test's own and the services' settings from a JSON text laid over the
// built-in defaults; each test runs in its own process, so every SDK starts fresh.
class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        engine::Application::SetPersistentDataPath(dir.path());
    }

    void UseSettings(const std::string& json) {
        auto file = dir.path() / "services.json";
        ASSERT_TRUE(engine::WriteFileAtomic(file, json));
        ASSERT_TRUE(engine::sdk::Services::LoadSettings(file));
    }

    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine::Runtime::Step(1.0 / 60.0);
    }

    // The parsed lines of a file in the data folder; each must be one JSON object.
    std::vector<nlohmann::json> JsonLines(const std::string& name) const {
        std::string text;
        std::vector<nlohmann::json> lines;
        if (!engine::ReadFile(dir.path() / name, text))
            return lines;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            EXPECT_NE(end, std::string::npos) << "the last line of " << name << " is not complete";
            if (end == std::string::npos)
                break;
            auto line = nlohmann::json::parse(text.substr(start, end - start), nullptr, false);
            EXPECT_TRUE(line.is_object()) << "not a JSON object: " << text.substr(start, end - start);
            lines.push_back(line);
            start = end + 1;
        }
        return lines;
    }

    railfort::testing::TempDataDir dir;
    std::vector<std::string> log;
};

} // namespace sdktest
