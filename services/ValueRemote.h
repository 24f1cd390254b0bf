/*
 * Holds the fallback for each remote key as a compile-time constant, except the Android store
 * identifier, which is only known at run time and so is a function. The types matter: versions and
 * wave lists are text, the switches are bool and the rest are int.
 */
#pragma once

#include <string>

// The built-in values of the remote keys.
struct ValueRemote final {
    static constexpr int LevelShowInter = 2;
    static constexpr const char* VersionCurrent = "0";
    static constexpr const char* AndroidVersionDescription = "Fix Bug";
    static constexpr const char* IosVersionDescription = "Fix Bug";
    static constexpr bool AndroidForceUpdate = false;
    static constexpr bool IosForceUpdate = false;
    static constexpr int TimeShowInter = 10;
    static constexpr int ShowAOALevel = -1;
    static constexpr int WaitAOA = 6;
    static constexpr const char* APPID_IOS = "app_id";
    static constexpr bool ShowSkill = true;
    static constexpr bool ShowBonusLevel = true;
    static constexpr bool CheckInternet = false;
    static constexpr bool TestIAP = false;
    static constexpr bool SkipADS = true;
    static constexpr int LevelWaveShowInter = 3;
    // List values stay text in the form FirebaseRemote::ParseList reads; this one gives 2 and 4.
    static constexpr const char* WaveShowMayBay = "2,4";
    static constexpr const char* WaveShowInter = "";

    // The application's store identifier, a setting of the build (services settings "storeId").
    static std::string APPID_ANDROID();
};
