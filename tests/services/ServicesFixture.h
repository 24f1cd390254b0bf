#pragma once

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/Services.h"
#include "profile/User.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace servicestest {

// A data folder of the test's own, a fresh profile and the services' settings from
// data/Settings/services.json, which a test changes before it starts the managers. Each test runs
// in its own process, so every SDK starts fresh.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        engine::Application::SetPersistentDataPath(dir.path());
        User::Instance().Init();
    }

    static engine::sdk::ServiceSettings& Settings() { return engine::sdk::Services::settings(); }

    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine::Runtime::Step(1.0 / 60.0);
    }
    static void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60.0))); }

    // A manager on an object that survives scene loads, as the start-up scene holds them.
    template <class T> T* AddManager() {
        engine::GameObject* go = engine::GameObject::Create("Manager");
        engine::DontDestroyOnLoad(*go);
        return go->AddComponent<T>();
    }

    static int CountLogs(std::string_view text) {
        const auto& lines = engine::Debug::Captured();
        return static_cast<int>(std::ranges::count_if(
            lines, [&](const engine::LogEntry& e) { return e.message.find(text) != std::string::npos; }));
    }

    // The parsed lines of a file in the data folder.
    std::vector<nlohmann::json> JsonLines(const std::string& name) const {
        std::string text;
        std::vector<nlohmann::json> lines;
        if (!engine::ReadFile(dir.path() / name, text))
            return lines;
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = text.find('\n', start);
            if (end == std::string::npos)
                break;
            lines.push_back(nlohmann::json::parse(text.substr(start, end - start)));
            start = end + 1;
        }
        return lines;
    }

    railfort::testing::TempDataDir dir;
};

} // namespace servicestest
