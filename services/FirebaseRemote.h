#pragma once

#include "engine/sdk/ConfigValue.h"
#include "engine/sdk/RemoteConfig.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The remote switches and numbers: one fetch at start-up, then typed getters that fall back to
// their built-in values whenever the fetched ones are not usable.
class FirebaseRemote final : public std::enable_shared_from_this<FirebaseRemote> {
public:
    using Defaults = std::vector<std::pair<std::string, engine::sdk::DefaultValue>>;

    // Written by the fetch's continuation on the SDK's worker thread, read on the main thread.
    // The fetch succeeded and activation was started; only then do getters read remote values.
    std::atomic<bool> IsInit{false};
    // The fetch has ended, whatever its outcome.
    std::atomic<bool> FetchDone{false};

    Defaults defaults;

    FirebaseRemote();

    // Registers the defaults and fetches with no cache; the outcome arrives in FetchComplete.
    // The object must be held by a shared_ptr: the continuation keeps it alive.
    void FetchDataAsync();
    // Runs on the SDK's worker thread.
    void FetchComplete(const engine::sdk::FetchTask& task);

    int GetIntValue(std::string_view key, int defaultValue) const;
    double GetFloatValue(std::string_view key, double defaultValue) const;
    std::string GetStringValue(std::string_view key, std::string defaultValue) const;
    bool GetBooleanValue(std::string_view key, bool defaultValue) const;

    int GetInterFromLevel() const;
    std::string GetVersion() const;
    std::string GetVersionDescription() const;
    bool GetForceUpdate() const;
    float GetTimeShowInter() const;
    bool isShowAOA() const;
    std::string GetAppID() const;
    int WaitAOA() const;
    bool GetShowSkill() const;
    bool GetShowBonusLevel() const;
    bool GetCheckInternet() const;
    bool GetTestIAP() const;
    bool GetSkipADS() const;
    // None for an empty text; also none (with an error line) when a part is not a number.
    std::optional<std::vector<int>> GetWaveShowInter() const;
    int LevelWaveShowInter() const;
    std::optional<std::vector<int>> GetWaveShowMayBay() const;

    // The list getters' reading of "1, 3,5".
    static std::optional<std::vector<int>> ParseList(std::string_view text);

    // The ranges the numeric getters hold server values to.
    static constexpr int kLowestInterLevel = 1;
    static constexpr int kHighestLevel = 10000;
    static constexpr int kShortestInterCooldown = 5;
    static constexpr int kLongestInterCooldown = 3600;
    static constexpr int kLongestAOAWait = 30;

private:
    int GetBoundedInt(std::string_view key, int defaultValue, int lowest, int highest) const;

    mutable std::mutex clampMutex_;
    mutable std::set<std::string, std::less<>> clampLogged_;

    void ReadOutcome(const engine::sdk::FetchTask& task);
};
