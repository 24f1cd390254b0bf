/*
 * Exercises what the engine offers for saved preferences, the device id, web links, random
 * numbers, dates and the clock. Tests that touch files first point the data path at a temporary
 * directory of their own, so they start without stored values. The random and clock tests fix the
 * seed or the time to get repeatable results.
 */
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"

#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace engine;

TEST(PlayerPrefs, SurviveARestart) {
    railfort::testing::TempDataDir dir;
    Application::SetPersistentDataPath(dir.path());
    PlayerPrefs::SetFloat("Music Volume", 0.25f);
    PlayerPrefs::SetInt("count", 3);
    PlayerPrefs::SetString("name", "car");
    // Has to come before Reset, which forgets the values in memory; the reads below can then be
    // answered only from the file.
    PlayerPrefs::SaveIfChanged();
    PlayerPrefs::Reset(); // as a new process would start
    // The fallback of 1 differs from the stored 0.25, so a value that was lost would show up.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Music Volume", 1.f), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "car");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
}

TEST(PlayerPrefs, AnUnreadableFileGivesDefaults) {
    railfort::testing::TempDataDir dir;
    Application::SetPersistentDataPath(dir.path());
    // The temporary stream is destroyed at the end of this statement, which writes and closes the
    // file before it is read.
    std::ofstream(dir.path() / "prefs.json") << "{not json";
    EXPECT_EQ(PlayerPrefs::GetInt("count", 5), 5);
}

TEST(Application, DeviceIdIsMadeOnceAndKept) {
    railfort::testing::TempDataDir dir;
    Application::SetPersistentDataPath(dir.path());
    std::string id = Application::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    Application::SetPersistentDataPath(dir.path());
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
}

TEST(Application, OpenURLTakesOnlyWebAddresses) {
    EXPECT_TRUE(Application::OpenURL("https://example.org/privacy"));
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Application::OpenURL("javascript:alert(1)"));
    // The refused addresses came later but did not replace the last one opened.
    EXPECT_EQ(Application::lastOpenedURL(), "https://example.org/privacy");
}

TEST(Random, RangesKeepTheirBounds) {
    Random::InitState(42);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, giving 3, 4 or 5, while the float range
        // below may return its upper bound.
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawMin |= v == 3;
        float f = Random::Range(0.5f, 1.f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.f);
    }
    EXPECT_TRUE(sawMin);
    // An empty range gives back its bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
    Random::InitState(42);
    int a = Random::Range(0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000), a);
}

TEST(DateTime, CalendarArithmetic) {
    DateTime d(2024, 12, 31, 23, 59, 50);
    EXPECT_EQ(d.DayOfYear(), 366);
    EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Tuesday);
    // 50 + 15 seconds carries through minute, hour, day, month and year to 00:00:05 on 1 January.
    DateTime next = d.AddSeconds(15);
    EXPECT_EQ(next.Year(), 2025);
    EXPECT_EQ(next.Month(), 1);
    EXPECT_EQ(next.Day(), 1);
    EXPECT_EQ(next.DayOfYear(), 1);
    EXPECT_EQ(next.ToString(), "2025-01-01 00:00:05");
    // The moments are 15 seconds apart, but without their times of day the dates differ by a whole
    // day.
    EXPECT_EQ((next.Date() - d.Date()).Days(), 1);
    // Ticks are 100 ns long and count from 1 January of year 1: 719162 days of 864000000000 ticks
    // each.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000LL);
}

TEST(Clock, CanBeFixedAndAdvanced) {
    Clock::SetFixed(DateTime(2026, 3, 1, 8));
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(Clock::Now(), DateTime(2026, 3, 2, 8));
    // The fixed time would otherwise stay in force for later tests.
    Clock::UseSystem();
    EXPECT_GT(Clock::Now().Year(), 2000);
}
