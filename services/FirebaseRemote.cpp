/*
 * Serves remote settings with built-in fallbacks. FetchDataAsync registers the defaults and starts
 * a fetch; its callback runs FetchComplete on a worker thread, where ReadOutcome activates the
 * values and sets IsInit on success. The typed getters check IsInit first and return the caller's
 * default while it is false, so settings can be read before the fetch ends. Bounded integers also
 * pass through GetBoundedInt, and comma-separated lists through ParseList, which yields a whole
 * list or nothing.
 */
#include "services/FirebaseRemote.h"

#include "engine/core/Debug.h"
#include "profile/ItemID.h"
#include "profile/User.h"
#include "services/KeyRemote.h"
#include "services/ValueRemote.h"

#include <algorithm>
#include <charconv>
#include <exception>

using engine::Debug;
using engine::sdk::FetchFailureReason;
using engine::sdk::LastFetchStatus;
using engine::sdk::RemoteConfig;

namespace {

// Strips blanks from both ends without copying: the result is a view into the caller's text and
// must not outlive it. Text made only of blanks comes back empty.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

// The values are the same ValueRemote entries that the getters below pass as fallback, so a
// setting reads the same before the fetch and when the server does not send it. A new setting
// needs both places to agree.
FirebaseRemote::FirebaseRemote()
    : defaults{
          {KeyRemote::LevelShowInter, ValueRemote::LevelShowInter},
          {KeyRemote::AndroidVersion, ValueRemote::VersionCurrent},
          {KeyRemote::IosVersion, ValueRemote::VersionCurrent},
          {KeyRemote::AndroidVersionDescription, ValueRemote::AndroidVersionDescription},
          {KeyRemote::IosVersionDescription, ValueRemote::IosVersionDescription},
          {KeyRemote::AndroidForceUpdate, ValueRemote::AndroidForceUpdate},
          {KeyRemote::IOSForceUpdate, ValueRemote::IosForceUpdate},
          {KeyRemote::TimeShowInter, ValueRemote::TimeShowInter},
          {KeyRemote::ShowAOALevel, ValueRemote::ShowAOALevel},
          {KeyRemote::APPID_IOS, ValueRemote::APPID_IOS},
          {KeyRemote::APPID_ANDROID, ValueRemote::APPID_ANDROID()},
          {KeyRemote::WaitAOA, ValueRemote::WaitAOA},
          {KeyRemote::ShowSkill, ValueRemote::ShowSkill},
          {KeyRemote::ShowBonusLevel, ValueRemote::ShowBonusLevel},
          {KeyRemote::CheckInternet, ValueRemote::CheckInternet},
          {KeyRemote::TestIAP, ValueRemote::TestIAP},
          {KeyRemote::SkipADS, ValueRemote::SkipADS},
          {KeyRemote::WaveShowInter, ValueRemote::WaveShowInter},
          {KeyRemote::LevelWaveShowInter, ValueRemote::LevelWaveShowInter},
          {KeyRemote::WaveShowMayBay, ValueRemote::WaveShowMayBay},
      } {}

void FirebaseRemote::FetchDataAsync() {
    RemoteConfig::SetDefaults(defaults);
    // The callback holds a shared_ptr, so this object outlives the fetch even if its owner lets
    // go. Without an existing shared_ptr owner, shared_from_this throws std::bad_weak_ptr.
    std::shared_ptr<FirebaseRemote> self = shared_from_this();
    RemoteConfig::FetchAsync(engine::TimeSpan{0},
                             [self](const engine::sdk::FetchTask& task) { self->FetchComplete(task); });
}

void FirebaseRemote::FetchComplete(const engine::sdk::FetchTask& task) {
    // An exception must not leave the worker thread (that would end the program); reading the
    // outcome failed, so the fetch does not count as done.
    try {
        ReadOutcome(task);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Reading the fetch outcome failed: ") + e.what());
        return;
    }
    // Done means that an outcome was read, not that it was good: a failed or cancelled fetch gets
    // here too. IsInit tells whether fetched values are in use.
    FetchDone = true;
}

void FirebaseRemote::ReadOutcome(const engine::sdk::FetchTask& task) {
    if (task.IsCanceled()) {
        Debug::Log("Fetch canceled.");
    } else if (task.IsFaulted()) {
        Debug::Log("Fetch encountered an error.");
    } else if (task.IsCompleted()) {
        Debug::Log("Fetch completed successfully!");
    }
    // The task's state above only chooses a log line; lastFetchStatus decides whether values are
    // activated.
    const engine::sdk::FetchInfo info = RemoteConfig::Info();
    switch (info.lastFetchStatus) {
    case LastFetchStatus::Success:
        // Activation comes before IsInit, because the getters turn to RemoteConfig as soon as they
        // see the flag.
        RemoteConfig::Activate();
        IsInit = true;
        Debug::Log("Remote data loaded and ready (last fetch time " + info.fetchTime.ToString() + ").");
        Debug::Log("___________ Remote Config Ready ___________");
        break;
    case LastFetchStatus::Failure:
        if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
            Debug::Log("Fetch throttled until " + info.throttledEndTime.ToString());
        } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
            Debug::Log("Fetch failed for unknown reason");
        }
        break;
    case LastFetchStatus::Pending:
        Debug::Log("Latest Fetch call still pending.");
        break;
    }
}

int FirebaseRemote::GetIntValue(std::string_view key, int defaultValue) const {
    if (!IsInit)
        return defaultValue;
    const auto value = RemoteConfig::GetValue(key).LongValue();
    // The 64-bit value keeps its low 32 bits.
    return value ? static_cast<int>(*value) : defaultValue;
}

double FirebaseRemote::GetFloatValue(std::string_view key, double defaultValue) const {
    if (!IsInit)
        return defaultValue;
    return RemoteConfig::GetValue(key).DoubleValue().value_or(defaultValue);
}

std::string FirebaseRemote::GetStringValue(std::string_view key, std::string defaultValue) const {
    if (!IsInit)
        return defaultValue;
    // Unlike the number and boolean getters, this one has no fallback once IsInit is true: the
    // SDK's string is returned as it is, even when empty.
    return RemoteConfig::GetValue(key).StringValue();
}

bool FirebaseRemote::GetBooleanValue(std::string_view key, bool defaultValue) const {
    if (!IsInit)
        return defaultValue;
    return RemoteConfig::GetValue(key).BooleanValue().value_or(defaultValue);
}

// A server value outside what the game can live with (a cooldown of 0, a level gate of 0) is held
// to the nearest sane end, said once per key.
int FirebaseRemote::GetBoundedInt(std::string_view key, int defaultValue, int lowest, int highest) const {
    const int value = GetIntValue(key, defaultValue);
    // std::clamp needs lowest <= highest, and the default passes through it too. With limits 1 and
    // 100, 0 becomes 1 and 250 becomes 100.
    const int bounded = std::clamp(value, lowest, highest);
    if (bounded != value) {
        // The lock lets getters on different threads share the set of reported keys. insert yields
        // true only for a key not yet in it, so a key is reported once even if a later value is
        // out of range in another way.
        const std::lock_guard lock(clampMutex_);
        if (clampLogged_.insert(std::string(key)).second)
            Debug::LogWarning("Remote value " + std::string(key) + " " + std::to_string(value) +
                              " is outside " + std::to_string(lowest) + ".." + std::to_string(highest) +
                              ": " + std::to_string(bounded) + " is used");
    }
    return bounded;
}

int FirebaseRemote::GetInterFromLevel() const {
    return GetBoundedInt(KeyRemote::LevelShowInter, ValueRemote::LevelShowInter, kLowestInterLevel,
                         kHighestLevel);
}

// Reads the Android entry; the iOS keys have defaults in the table but no named getter here.
std::string FirebaseRemote::GetVersion() const {
    return GetStringValue(KeyRemote::AndroidVersion, ValueRemote::VersionCurrent);
}

std::string FirebaseRemote::GetVersionDescription() const {
    return GetStringValue(KeyRemote::AndroidVersionDescription, ValueRemote::AndroidVersionDescription);
}

bool FirebaseRemote::GetForceUpdate() const {
    return GetBooleanValue(KeyRemote::AndroidForceUpdate, ValueRemote::AndroidForceUpdate);
}

float FirebaseRemote::GetTimeShowInter() const {
    return static_cast<float>(GetBoundedInt(KeyRemote::TimeShowInter, ValueRemote::TimeShowInter,
                                            kShortestInterCooldown, kLongestInterCooldown));
}

bool FirebaseRemote::isShowAOA() const {
    // The gate is inclusive: with a gate of 3, level 3 passes and level 2 does not. The lower
    // limit of -1 leaves room for a gate that level 0 passes as well.
    return User::Instance().Item(ItemID::PlayingLevel) >=
           GetBoundedInt(KeyRemote::ShowAOALevel, ValueRemote::ShowAOALevel, -1, kHighestLevel);
}

std::string FirebaseRemote::GetAppID() const {
    return GetStringValue(KeyRemote::APPID_ANDROID, ValueRemote::APPID_ANDROID());
}

int FirebaseRemote::WaitAOA() const {
    return GetBoundedInt(KeyRemote::WaitAOA, ValueRemote::WaitAOA, 0, kLongestAOAWait);
}

bool FirebaseRemote::GetShowSkill() const {
    return GetBooleanValue(KeyRemote::ShowSkill, ValueRemote::ShowSkill);
}

bool FirebaseRemote::GetShowBonusLevel() const {
    return GetBooleanValue(KeyRemote::ShowBonusLevel, ValueRemote::ShowBonusLevel);
}

bool FirebaseRemote::GetCheckInternet() const {
    return GetBooleanValue(KeyRemote::CheckInternet, ValueRemote::CheckInternet);
}

// The test purchases and the ad skip are switched off in this build, whatever the server says.
bool FirebaseRemote::GetTestIAP() const {
    return false;
}

bool FirebaseRemote::GetSkipADS() const {
    return false;
}

// nullopt means that there is no usable list, because the text was empty or a part was malformed.
// The text is parsed again on each call, so a malformed list is logged each time.
std::optional<std::vector<int>> FirebaseRemote::GetWaveShowInter() const {
    return ParseList(GetStringValue(KeyRemote::WaveShowInter, ValueRemote::WaveShowInter));
}

int FirebaseRemote::LevelWaveShowInter() const {
    return GetBoundedInt(KeyRemote::LevelWaveShowInter, ValueRemote::LevelWaveShowInter, 1, kHighestLevel);
}

std::optional<std::vector<int>> FirebaseRemote::GetWaveShowMayBay() const {
    return ParseList(GetStringValue(KeyRemote::WaveShowMayBay, ValueRemote::WaveShowMayBay));
}

// "5, 10,15" gives 5, 10 and 15. "5,,10", "5," and "5,x" give nullopt, because one bad part
// rejects the whole list instead of shortening it.
std::optional<std::vector<int>> FirebaseRemote::ParseList(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    const std::string_view whole = text;
    std::vector<int> list;
    while (true) {
        const size_t comma = text.find(',');
        // Without a comma, comma is npos and substr takes all the remaining text as the last part.
        const std::string_view part = Trim(text.substr(0, comma));
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it cannot use, so "12a" reads as 12 with end
        // before the "a"; comparing end with the end of the part catches that. A number too large
        // for int is caught by error.
        if (part.empty() || error != std::errc{} || end != part.data() + part.size()) {
            Debug::LogError("Remote list \"" + std::string(whole) + "\": \"" + std::string(part) +
                            "\" is not a number");
            return std::nullopt;
        }
        list.push_back(value);
        if (comma == std::string_view::npos)
            return list;
        text.remove_prefix(comma + 1);
    }
}
