/*
 * Gives the code one compile-time name for each remote parameter, so registering a default and
 * reading a value can use the same text. It holds no state and needs no instance. The strings are
 * the contract with the remote configuration: changing one here without changing the parameter
 * there means the fetched value is no longer found.
 */
#pragma once

// The remote-configuration keys. The registration order of the defaults is another one (see
// FirebaseRemote); here the wave list comes last.
struct KeyRemote final {
    static constexpr const char* LevelShowInter = "level_show_inter";
    static constexpr const char* AndroidVersion = "android_version";
    static constexpr const char* IosVersion = "ios_version";
    static constexpr const char* AndroidVersionDescription = "android_version_description";
    static constexpr const char* IosVersionDescription = "ios_version_description";
    static constexpr const char* AndroidForceUpdate = "android_force_update";
    static constexpr const char* IOSForceUpdate = "ios_force_update";
    static constexpr const char* TimeShowInter = "time_show_inter";
    static constexpr const char* ShowAOALevel = "show_aoa_level";
    // The iOS key has no platform suffix, unlike the Android one below, so the two are easily
    // mixed up.
    static constexpr const char* APPID_IOS = "app_id";
    static constexpr const char* APPID_ANDROID = "app_id_android";
    static constexpr const char* WaitAOA = "wait_aoa";
    static constexpr const char* ShowSkill = "show_skill";
    static constexpr const char* ShowBonusLevel = "show_bonus_level";
    static constexpr const char* CheckInternet = "check_internet";
    static constexpr const char* TestIAP = "test_iap";
    static constexpr const char* SkipADS = "skip_ads";
    static constexpr const char* LevelWaveShowInter = "level_wave_show_inter";
    static constexpr const char* WaveShowMayBay = "wave_show_maybay";
    static constexpr const char* WaveShowInter = "wave_show_inter";
};
