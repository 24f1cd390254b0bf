#include "e2e/SavedProfile.h"
#include "e2e/XDisplay.h"

#include "support/GameRun.h"
#include "support/TempDataDir.h"

#include "engine/render/PngCodec.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using railfort::testing::ReadAll;

// The sanitizer build draws and plays several times slower, so its game time lags the wall clock.
#if RAILFORT_SANITIZED
constexpr int kSlow = 5;
#else
constexpr int kSlow = 1;
#endif

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The game in a window, watched from outside: its script only reports (the controls a tap would
// reach, the hierarchy, a frame a second) and never touches the game; every input is a real X event.
class WindowGame {
public:
    WindowGame(const railfort::testing::XDisplay& x, const fs::path& dir) : x_(x), dir_(dir) {
        std::ofstream script(dir / "watch.script");
        for (int tick = 0; tick < 4 * 300; ++tick) {
            script << "wait 0.25\nbuttons " << (dir / "buttons.txt").string() << "\ndump "
                   << (dir / "dump.txt").string() << "\n";
            if (tick % 4 == 0)
                script << "screenshot " << (dir / "frame.png").string() << "\n";
        }
    }

    bool Start() {
        pid_ = railfort::testing::Spawn(
            {RAILFORT_BINARY, "--seed", "9", "--clock", "2026-03-10T09:00:00", "--data-dir",
             (dir_ / "data").string(), "--script", (dir_ / "watch.script").string()},
            {"DISPLAY=" + x_.name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
             "LSAN_OPTIONS=suppressions=" RAILFORT_TEST_SOURCE_DIR "/tests/e2e/lsan.supp"},
            (dir_ / "game.log").string());
        return pid_ > 0;
    }

    // SDL turns SIGTERM into a window close: the game quits as a player closing it would.
    int Close() {
        kill(pid_, SIGTERM);
        return railfort::testing::WaitExit(pid_, kSlow * 20s);
    }

    bool Running() const { return pid_ > 0 && kill(pid_, 0) == 0; }

    // The controls now on screen: path to window point.
    std::map<std::string, std::pair<int, int>> Buttons() const {
        std::map<std::string, std::pair<int, int>> out;
        std::istringstream in(ReadAll(dir_ / "buttons.txt"));
        int x = 0;
        int y = 0;
        std::string path;
        while (in >> x >> y && std::getline(in >> std::ws, path))
            out[path] = {x, y};
        return out;
    }

    std::string Dump() const { return ReadAll(dir_ / "dump.txt"); }

    std::string Director() const {
        std::smatch m;
        const std::string dump = Dump();
        return std::regex_search(dump, m, std::regex("GameManager \\[[^\n]*")) ? m.str() : std::string();
    }

    // Clicks the first control whose path holds `part`; false when none is on screen.
    bool ClickWhere(const std::string& part) const {
        for (const auto& [path, at] : Buttons())
            if (path.find(part) != std::string::npos)
                return x_.Click(at.first, at.second);
        return false;
    }

    bool Shows(const std::string& part) const {
        for (const auto& entry : Buttons())
            if (entry.first.find(part) != std::string::npos)
                return true;
        return false;
    }

    // Waits for the condition, polling; false when it did not hold in time or the game ended.
    template <class F> bool Until(F condition, std::chrono::seconds timeout) const {
        const auto until = std::chrono::steady_clock::now() + kSlow * timeout;
        while (std::chrono::steady_clock::now() < until && Running()) {
            if (condition())
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    // Keeps the newest frame the game wrote after this moment under a name of its own.
    fs::path KeepFrame(const std::string& name) const {
        const fs::path frame = dir_ / "frame.png";
        std::error_code ec;
        const auto before = fs::last_write_time(frame, ec);
        Until([&] { return fs::last_write_time(frame, ec) != before; }, 5s);
        // Frames are written in place, one a second: let this one finish.
        std::this_thread::sleep_for(300ms);
        const fs::path kept = dir_ / (name + ".png");
        fs::copy_file(frame, kept, fs::copy_options::overwrite_existing, ec);
        return kept;
    }

private:
    const railfort::testing::XDisplay& x_;
    fs::path dir_;
    pid_t pid_ = -1;
};

struct Rgb {
    int r, g, b;
};

std::optional<Rgb> PixelAt(const fs::path& png, int x, int y) {
    std::string error;
    auto image = engine::PngCodec::Read(png, error);
    if (!image || image->width != kWidth || image->height != kHeight)
        return std::nullopt;
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(image->width) + static_cast<size_t>(x)) * 4;
    return Rgb{image->rgba[at], image->rgba[at + 1], image->rgba[at + 2]};
}

// The share of pixels that differ between two frames of the window.
double Changed(const fs::path& a, const fs::path& b) {
    std::string error;
    auto x = engine::PngCodec::Read(a, error);
    auto y = engine::PngCodec::Read(b, error);
    if (!x || !y || x->rgba.size() != y->rgba.size())
        return 0.0;
    size_t differ = 0;
    for (size_t i = 0; i < x->rgba.size(); i += 4)
        differ +=
            x->rgba[i] != y->rgba[i] || x->rgba[i + 1] != y->rgba[i + 1] || x->rgba[i + 2] != y->rgba[i + 2];
    return static_cast<double>(differ) / static_cast<double>(x->rgba.size() / 4);
}

// The consent form's buttons are steel blue.
bool IsConsentButton(const std::optional<Rgb>& c) {
    return c && std::abs(c->r - 61) < 12 && std::abs(c->g - 110) < 12 && std::abs(c->b - 158) < 12;
}

// Aims the gun at the walkers behind the car, as a player's finger would.
bool AimAtTheWalkers(const railfort::testing::XDisplay& x) {
    return x.Drag({{800, 253}, {833, 233}, {867, 213}});
}

} // namespace

// A new player with a mouse in a real window: agrees to the consent form, closes the app-open ad,
// plays the tutorial battle by dragging to aim, calls in the drone from its card, wins, claims the
// win's gold through its ad, comes home, and opens and closes the settings. The window's own frames
// show each step, and the profile keeps the win and the gold.
TEST(WindowPlay, ANewPlayerWinsTheFirstBattleWithTheMouseAndComesHome) {
    railfort::testing::XDisplay x;
    std::string why;
    if (!x.Start(kWidth, kHeight, why))
        GTEST_SKIP() << "no virtual display: " << why;
    railfort::testing::TempDataDir dir;
    const fs::path d = dir.path();
    WindowGame game(x, d);
    ASSERT_TRUE(game.Start());
    auto log = [&] {
        return "\n--- game log ---\n" + ReadAll(d / "game.log") + "\n--- last dump ---\n" + game.Dump();
    };

    ASSERT_TRUE(game.Until([&] { return game.Shows("ServiceOverlay/Consent/Agree"); }, 60s)) << log();
    const auto agree = game.Buttons()["ServiceOverlay/Consent/Agree"];
    const fs::path consent = game.KeepFrame("consent");
    EXPECT_TRUE(IsConsentButton(PixelAt(consent, agree.first, agree.second)))
        << "the form is drawn in the window";
    ASSERT_TRUE(x.Click(agree.first, agree.second));
    ASSERT_TRUE(game.Until([&] { return !game.Shows("ServiceOverlay/Consent"); }, 10s)) << log();

    // The app-open ad may come before the battle: closed at once, it pays nothing and costs nothing.
    ASSERT_TRUE(game.Until(
        [&] {
            game.ClickWhere("ServiceOverlay/Ad/Close");
            return game.Director().find("[state 1 mode 1") != std::string::npos;
        },
        60s))
        << log();
    EXPECT_FALSE(IsConsentButton(PixelAt(game.KeepFrame("battle"), agree.first, agree.second)));
    // The first touch ends the aiming hint; the drone card's hint comes next and waits for its card.
    ASSERT_TRUE(game.Until(
        [&] {
            AimAtTheWalkers(x);
            return game.Shows("slot0/ButtonBoosterVip");
        },
        30s))
        << log();
    ASSERT_TRUE(game.ClickWhere("slot0/ButtonBoosterVip"));
    ASSERT_TRUE(game.Until([&] { return !game.Shows("slot0/ButtonBoosterVip"); }, 10s)) << log();
    ASSERT_TRUE(game.Until(
        [&] {
            AimAtTheWalkers(x);
            std::this_thread::sleep_for(2s);
            return game.Director().find("[state 4") != std::string::npos;
        },
        150s))
        << "the walkers fall to the aimed gun and the drone" << log();

    ASSERT_TRUE(game.Until([&] { return game.Shows("PopupGameWin/Panel/btnClaim"); }, 40s)) << log();
    const fs::path win = game.KeepFrame("win");
    ASSERT_TRUE(game.ClickWhere("PopupGameWin/Panel/btnClaim"));
    // The claim's ad is watched to its reward, then closed.
    ASSERT_TRUE(game.Until([&] { return game.Dump().find("Reward earned") != std::string::npos; }, 20s))
        << log();
    ASSERT_TRUE(game.ClickWhere("ServiceOverlay/Ad/Close"));
    ASSERT_TRUE(game.Until([&] { return game.Shows("HomePanelController/btnSettings"); }, 60s)) << log();
    const fs::path home = game.KeepFrame("home");
    EXPECT_GT(Changed(win, home), 0.2) << "the home face replaces the battle";

    ASSERT_TRUE(game.ClickWhere("HomePanelController/btnSettings"));
    ASSERT_TRUE(game.Until([&] { return game.Shows("PopupSetting/Panel/btnClose"); }, 10s)) << log();
    const fs::path settings = game.KeepFrame("settings");
    EXPECT_GT(Changed(home, settings), 0.05) << "the settings are drawn over the home face";
    ASSERT_TRUE(game.ClickWhere("PopupSetting/Panel/btnClose"));
    ASSERT_TRUE(game.Until([&] { return !game.Shows("PopupSetting"); }, 10s)) << log();
    EXPECT_TRUE(game.Shows("HomePanelController/btnSettings"));

    EXPECT_EQ(game.Close(), 0) << log();
    auto saved = railfort::testing::SavedProfile(d / "data");
    ASSERT_TRUE(saved) << "the profile reads";
    EXPECT_EQ(railfort::testing::Item(*saved, ItemID::PlayingLevel), 1) << "the second level is open";
    EXPECT_GT(railfort::testing::Item(*saved, ItemID::Gold), 2000) << "the claimed gold is kept";
    EXPECT_FALSE(saved->listStarLevel.empty());
}
