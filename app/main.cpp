/*
 * Turns the command line into one Options value, publishes the run-wide choices from it (data
 * folder, headless mode, seed, clock), then creates the backend, loads a scene and steps frames
 * through a Driver. The steps depend on their order: the seed, the clock and the script are
 * settled before the backend exists and before a scene loads. A script runs first, and the plain
 * frame loop then carries the run to its limit or until the driver stops. A finished run returns
 * 0, while bad arguments, a bad script, an unknown scene or a failed screenshot return 2.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Driver.h"
#include "engine/runtime/RunOptions.h"
#include "engine/runtime/ScriptRunner.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace {

// Both the step handed to the driver and the divisor that turns --seconds into frames, so the two
// agree.
constexpr double kHeadlessFrame = 1.0 / 60.0;
// Where the wall clock of a seeded headless run starts when no --clock is given: the dates of a
// replayed run must not depend on the day it is replayed.
constexpr const char* kSeededClockStart = "2026-01-01T10:00:00";

struct Options {
    bool headless = false;
    // Zero means no limit, here and in seconds.
    int64_t frames = 0;
    double seconds = 0.0;
    // -1 marks that no seed was given; the option's check refuses negative input, so 0 stays a
    // usable seed.
    int64_t seed = -1;
    std::string dataDir;
    std::string script;
    std::string settings;
    std::string screenshot;
    std::string clock;
    std::string scene;
};

// Reads the whole file, then parses it. A file that does not open leaves commands untouched and
// puts the reason in error.
bool ReadScript(const std::string& path, std::vector<engine::ScriptCommand>& commands, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the script " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return engine::ScriptRunner::Parse(text.str(), commands, error);
}

// A missing start scene is only a warning and an empty scene runs instead, whereas an unknown
// --scene ends the run.
void OpenStartScene() {
    const std::string& start = engine::SceneManager::startScene();
    if (!start.empty() && engine::SceneManager::IsRegistered(start)) {
        engine::SceneManager::LoadScene(start);
        return;
    }
    engine::Debug::LogWarning("No start scene is registered; running an empty scene");
    engine::SceneManager::ActiveOrDefault();
}

// For failures once the backend exists: it shuts the runtime down before giving back the exit
// code. Earlier failures return 2 directly.
int Fail(const std::string& message) {
    std::fprintf(stderr, "railfort: %s\n", message.c_str());
    engine::Runtime::Shutdown();
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App cli{"railfort: hold the train against the waves.\n"
                 "Opens a window when a display exists; --headless runs without one, as fast as it can."};
    cli.add_flag("--headless", o.headless, "Run with no window");
    cli.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", o.seconds, "Stop after this many seconds of game time (60 frames a second)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", o.seed, "Fix the randomness")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", o.dataDir,
                   "Folder for the profile and other files (default: XDG data folder)");
    cli.add_option("--script", o.script,
                   "Script of inputs, one command a line: wait S, frames N, tap PATH, drag X0 Y0 X1 Y1 S, "
                   "key back, screenshot FILE, dump FILE, hash FILE (a digest of the game's state), "
                   "buttons FILE (every control a tap would reach, with its window point), "
                   "clock ISO-TIME|+DURATION (sets or moves the wall clock: +1d, +2h, +30m, +10s), "
                   "popup ID (opens a popup by its id's name), battle win|lose (ends the battle at once), "
                   "boss NAME (starts a boss battle against that boss), quit")
        ->check(CLI::ExistingFile);
    cli.add_option("--settings", o.settings,
                   "Settings of the simulated ad, consent and analytics services, laid over "
                   "data/Settings/services.json")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame at the end of the run");
    cli.add_option(
           "--clock", o.clock,
           std::string("Local wall-clock time at the start, as 2026-01-02T09:00:00; it then runs with the "
                       "game's time. Headless runs always run the clock with the game's time: from "
                       "--clock, else from ") +
               kSeededClockStart + " with --seed, else from the system's time")
        ->check([](const std::string& text) {
            // An empty string tells CLI11 that the value is accepted. This check is why the parsed
            // time can be dereferenced further down without a test.
            return engine::DateTime::Parse(text)
                       ? std::string()
                       : "'" + text + "' is not a local time like 2026-01-02T09:00:00";
        });
    cli.add_option("--scene", o.scene,
                   "Open this registered scene instead of the start-up scene (trial scenes)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // Prints the message; its own return value is dropped so that parse errors share exit code
        // 2 with the other failures.
        cli.exit(e);
        return 2;
    }

    if (!o.dataDir.empty())
        engine::Application::SetPersistentDataPath(o.dataDir);
    // With no DISPLAY variable the run is headless even when the flag is absent.
    engine::RunOptions::headless = o.headless || !std::getenv("DISPLAY");
    engine::RunOptions::settingsPath = o.settings;
    // A drawn seed is stored too, so RunOptions holds the number that the generator really started
    // from.
    engine::RunOptions::seed = o.seed >= 0 ? static_cast<uint64_t>(o.seed) : std::random_device{}();
    engine::Random::InitState(engine::RunOptions::seed);
    // --clock wins in either mode. Without it a headless run starts at the fixed date when seeded
    // and at the present time otherwise, and a window run skips Start.
    if (!o.clock.empty())
        engine::Clock::Start(*engine::DateTime::Parse(o.clock));
    else if (engine::RunOptions::headless)
        engine::Clock::Start(o.seed >= 0 ? *engine::DateTime::Parse(kSeededClockStart)
                                         : engine::Clock::Now());

    std::vector<engine::ScriptCommand> commands;
    std::string error;
    if (!o.script.empty() && !ReadScript(o.script, commands, error)) {
        std::fprintf(stderr, "railfort: %s\n", error.c_str());
        return 2;
    }

    // Headless runs draw only when a screenshot is asked for, so they stay as fast as they can.
    auto backend = engine::Backend::Create(engine::RunOptions::headless ? engine::BackendKind::Offscreen
                                                                        : engine::BackendKind::Window);
    // Headless runs record their sounds; a window run plays them (silently when no device opens).
    if (!engine::RunOptions::headless)
        engine::AudioSystem::UseMixer();
    if (o.scene.empty())
        OpenStartScene();
    else if (engine::SceneManager::IsRegistered(o.scene))
        engine::SceneManager::LoadScene(o.scene);
    else
        return Fail("no scene named " + o.scene);
    engine::Driver driver(kHeadlessFrame);
    int64_t limit = o.frames;
    if (o.seconds > 0.0) {
        // Rounds up: 0.51 s is 30.6 frames and becomes 31. Taking 1e-9 off first keeps a quotient
        // that rounding left a hair above a whole number from adding a frame, so 1 s stays at 60.
        auto bySeconds = static_cast<int64_t>(std::ceil(o.seconds / kHeadlessFrame - 1e-9));
        // The stricter limit wins: 100 frames with 1 second stops at 60. A frame count of 0 leaves
        // the seconds alone to decide.
        limit = limit > 0 ? std::min(limit, bySeconds) : bySeconds;
    }
    driver.SetFrameLimit(limit);

    if (!commands.empty() && !engine::ScriptRunner::Run(commands, driver, error))
        return Fail(error);
    // After the script the run goes on to its frame limit; with neither, until the game quits.
    if (limit > 0 || commands.empty())
        while (driver.Frame()) {
        }
    // Taken before Shutdown, while the driver can still draw.
    if (!o.screenshot.empty()) {
        if (auto r = driver.Screenshot(o.screenshot); !r)
            return Fail(r.error);
    }
    engine::Runtime::Shutdown();
    return 0;
}
