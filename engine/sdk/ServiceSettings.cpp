/*
 * Reads parsed JSON into a ServiceSettings and answers lookups on the result. FromJson wraps the
 * root in a Reader and passes it, or Readers for its children, to helpers for latencies, ad
 * formats and text maps. They share one ok flag by reference, so a problem at any depth makes the
 * result false while the reading goes on. Values are written straight over those already in the
 * target, which is what lets one file be laid over another. Later, Take uses up the scripted shows
 * that were read, and Id finds identifiers by name.
 */
#include "engine/sdk/ServiceSettings.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>
#include <utility>

namespace engine::sdk {
namespace {

using nlohmann::json;

// The file is outside input: every count and length is bounded.
constexpr size_t kMaxEntries = 1000;
constexpr size_t kMaxText = 4096;
// At 60 frames a second this is ten minutes; the limit in seconds below is ten hours.
constexpr int kMaxFrames = 36000;
constexpr double kMaxSeconds = 36000.0;

// Reads one object, reporting each problem with its place in the file.
class Reader {
public:
    // Holds references to the node and the flag, so both must outlive the reader. A node that is
    // not an object is reported once here; Find then returns null for it, and the reads that
    // follow change nothing and add no errors.
    Reader(const json& node, std::string path, bool& ok) : node_(node), path_(std::move(path)), ok_(ok) {
        if (!node_.is_object())
            Fail("", "must be an object");
    }

    // Catches misspelt keys, which would otherwise be ignored without a word. The known keys
    // beside them are still read.
    void Known(std::initializer_list<std::string_view> keys) {
        if (!node_.is_object())
            return;
        // items() also walks arrays and gives their indexes as keys, hence the check for an object
        // above.
        for (const auto& [key, value] : node_.items())
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                Fail(key, "is not a known setting");
    }

    // Returns a pointer into the JSON tree, or null when the key is absent. A key whose value is
    // JSON null counts as present, so the typed reads report it as a wrong type.
    const json* Find(std::string_view key) const {
        if (!node_.is_object())
            return nullptr;
        auto it = node_.find(key);
        return it == node_.end() ? nullptr : &*it;
    }

    // The root has an empty path, so its keys stand alone; below it, "ads.rewarded" and "order"
    // give "ads.rewarded.order".
    std::string Place(std::string_view key) const {
        return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    }

    // Logs and lowers the shared flag without throwing, so one pass over a file can report several
    // problems.
    void Fail(std::string_view key, std::string_view why) {
        Debug::LogError("Service settings: " + Place(key) + " " + std::string(why));
        ok_ = false;
    }

    // Like the typed reads below, leaves the output alone when the key is absent, and reports a
    // wrong value without storing it.
    void Bool(std::string_view key, bool& out) {
        if (const json* v = Find(key)) {
            if (v->is_boolean())
                out = v->get<bool>();
            else
                Fail(key, "must be true or false");
        }
    }

    // The range is checked in 64 bits before narrowing: 4294967297 would become 1 as a 32-bit int,
    // but is refused here. A number written as 2.0 is refused too, since the parser stores it as
    // floating point.
    void Int(std::string_view key, int& out, int lo, int hi) {
        if (const json* v = Find(key)) {
            if (v->is_number_integer() && v->get<int64_t>() >= lo && v->get<int64_t>() <= hi)
                out = static_cast<int>(v->get<int64_t>());
            else
                Fail(key, "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        }
    }

    // Whole numbers are accepted as well, so 5 and 5.0 both work. Both bounds are inclusive.
    void Number(std::string_view key, double& out, double lo, double hi) {
        if (const json* v = Find(key)) {
            if (v->is_number() && v->get<double>() >= lo && v->get<double>() <= hi)
                out = v->get<double>();
            else
                Fail(key, "must be a number from " + std::to_string(lo) + " to " + std::to_string(hi));
        }
    }

    void Text(std::string_view key, std::string& out) {
        if (const json* v = Find(key)) {
            if (v->is_string() && v->get_ref<const std::string&>().size() <= kMaxText)
                out = v->get<std::string>();
            else
                Fail(key, "must be a text of at most 4096 characters");
        }
    }

    // Matches the exact spelling, including case. A value that is not a string ends at the same
    // error as an unknown word, and the message lists the names from the table, so it follows when
    // an entry is added.
    template <class E, size_t N>
    void Choice(std::string_view key, E& out, const std::array<std::pair<std::string_view, E>, N>& names) {
        const json* v = Find(key);
        if (!v)
            return;
        if (v->is_string())
            for (const auto& [name, value] : names)
                if (name == v->get_ref<const std::string&>()) {
                    out = value;
                    return;
                }
        std::string all;
        for (const auto& [name, value] : names)
            all += (all.empty() ? "" : ", ") + std::string(name);
        Fail(key, "must be one of " + all);
    }

    // A missing child reads as an empty object, so callers can go on without a check and the
    // settings under it keep their values. The child reports into the same flag as its parent.
    Reader Child(std::string_view key) const {
        return Reader(Find(key) ? *Find(key) : Empty(), Place(key), ok_);
    }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

private:
    // Static because a Reader keeps a reference to its node; a temporary object would be gone
    // before the child was used.
    static const json& Empty() {
        static const json empty = json::object();
        return empty;
    }

    const json& node_;
    std::string path_;
    bool& ok_;
};

// Spellings used in the file. ReadShow also accepts them as bare words in a "shows" list.
constexpr std::array<std::pair<std::string_view, RewardOrder>, 4> kOrders{{
    {"rewardedThenClosed", RewardOrder::RewardedThenClosed},
    {"closedThenRewarded", RewardOrder::ClosedThenRewarded},
    {"closedOnly", RewardOrder::ClosedOnly},
    {"rewardedOnly", RewardOrder::RewardedOnly},
}};

constexpr std::array<std::pair<std::string_view, ConsentAnswer>, 5> kAnswers{{
    {"infoError", ConsentAnswer::InfoError},
    {"formError", ConsentAnswer::FormError},
    {"notRequired", ConsentAnswer::NotRequired},
    {"agree", ConsentAnswer::Agree},
    {"decline", ConsentAnswer::Decline},
}};

constexpr std::array<std::pair<std::string_view, FetchOutcome>, 5> kFetchOutcomes{{
    {"success", FetchOutcome::Success},
    {"failure", FetchOutcome::Failure},
    {"throttled", FetchOutcome::Throttled},
    {"pending", FetchOutcome::Pending},
    {"canceled", FetchOutcome::Canceled},
}};

void ReadLatency(Reader parent, std::string_view key, Latency& out) {
    if (!parent.Has(key))
        return;
    Reader r = parent.Child(key);
    r.Known({"frames", "seconds"});
    // A latency is replaced as a whole: {"frames": 3} laid over 2 seconds gives 3 frames and 0
    // seconds, not both. Without the key the earlier latency stays.
    out = {0, 0.0};
    r.Int("frames", out.frames, 0, kMaxFrames);
    r.Number("seconds", out.seconds, 0.0, kMaxSeconds);
}

// Serves both a format's own fields and the entries of its script. A key added here must also go
// into the Known lists of ReadShow and ReadFormat, or it is reported as unknown.
void ReadOutcomeFields(Reader& r, ShowOutcome& out) {
    r.Bool("fill", out.fill);
    r.Bool("showFails", out.showFails);
    r.Choice("order", out.order, kOrders);
    r.Bool("duplicateClosed", out.duplicateClosed);
    r.Bool("clicked", out.clicked);
    r.Number("closeDelaySeconds", out.closeDelaySeconds, 0.0, kMaxSeconds);
}

// One scripted opportunity: an object of outcome fields, or a word for the common ones
// ("noFill", "showFails", or a reward order).
bool ReadShow(const json& node, const std::string& place, const ShowOutcome& base, ShowOutcome& out,
              bool& ok) {
    // Starts from the format's outcome but resets the two failure fields, so an entry that names
    // just an order is an ad that loads and shows. With a format of fill false and
    // closeDelaySeconds 2, "closedOnly" gives a filled ad that keeps the 2 second delay.
    out = base;
    out.fill = true;
    out.showFails = false;
    if (node.is_string()) {
        const auto& word = node.get_ref<const std::string&>();
        if (word == "noFill") {
            out.fill = false;
            return true;
        }
        if (word == "fill")
            return true;
        if (word == "showFails") {
            out.showFails = true;
            return true;
        }
        for (const auto& [name, value] : kOrders)
            if (name == word) {
                out.order = value;
                return true;
            }
        Debug::LogError("Service settings: " + place +
                        " must be an object or one of fill, noFill, showFails, rewardedThenClosed, "
                        "closedThenRewarded, closedOnly, rewardedOnly");
        ok = false;
        return false;
    }
    Reader r(node, place, ok);
    r.Known({"fill", "showFails", "order", "duplicateClosed", "clicked", "closeDelaySeconds"});
    ReadOutcomeFields(r, out);
    // An object with a bad field is still queued with its remaining values, so later entries keep
    // their turn. Other node types were reported by the Reader and are dropped.
    return node.is_object();
}

void ReadFormat(Reader parent, std::string_view key, AdFormatSettings& out, bool& ok) {
    if (!parent.Has(key))
        return;
    Reader r = parent.Child(key);
    r.Known({"fill", "showFails", "order", "duplicateClosed", "clicked", "closeDelaySeconds",
             "loadFailuresBeforeFill", "latency", "watchSeconds", "retrySeconds", "revenue", "shows"});
    // Must come before the script is read, because each entry takes this outcome as its base.
    ReadOutcomeFields(r, out.outcome);
    r.Int("loadFailuresBeforeFill", out.loadFailuresBeforeFill, 0, static_cast<int>(kMaxEntries));
    ReadLatency(r, "latency", out.latency);
    r.Number("watchSeconds", out.watchSeconds, 0.0, kMaxSeconds);
    r.Number("retrySeconds", out.retrySeconds, 0.0, kMaxSeconds);
    r.Number("revenue", out.revenue, 0.0, 1000.0);
    const json* shows = r.Find("shows");
    if (!shows)
        return;
    if (!shows->is_array() || shows->size() > kMaxEntries) {
        r.Fail("shows", "must be a list of at most 1000 entries");
        return;
    }
    // A new list replaces the earlier script instead of adding to it, and an empty list clears it.
    // A list refused above leaves the earlier script in place.
    out.shows.clear();
    for (size_t i = 0; i < shows->size(); ++i) {
        ShowOutcome show;
        if (ReadShow((*shows)[i], r.Place("shows") + "[" + std::to_string(i) + "]", out.outcome, show, ok))
            out.shows.push_back(show);
    }
}

// Merges by name: an entry in the file replaces the one of the same name, and names it leaves out
// stay. A bad entry is reported and skipped, and the rest are still read.
void ReadTextMap(Reader parent, std::string_view key, std::map<std::string, std::string, std::less<>>& out,
                 bool scalarsAllowed) {
    const json* node = parent.Find(key);
    if (!node)
        return;
    if (!node->is_object() || node->size() > kMaxEntries) {
        parent.Fail(key, "must be an object of at most 1000 entries");
        return;
    }
    for (const auto& [name, value] : node->items()) {
        std::string text;
        // With scalars allowed, numbers and booleans become their JSON text, so true is stored as
        // "true" and 5 as "5".
        if (value.is_string())
            text = value.get<std::string>();
        else if (scalarsAllowed && (value.is_number() || value.is_boolean()))
            text = value.dump();
        else {
            parent.Fail(std::string(key) + "." + name,
                        scalarsAllowed ? "must be a text, a number or true/false" : "must be a text");
            continue;
        }
        if (name.size() > kMaxText || text.size() > kMaxText) {
            parent.Fail(std::string(key) + "." + name, "is longer than 4096 characters");
            continue;
        }
        out[name] = std::move(text);
    }
}

} // namespace

// Copies the front entry before removing it, since pop_front destroys it. Once the script has run
// out, the format's general outcome is returned each time and nothing is used up.
ShowOutcome AdFormatSettings::Take() {
    if (shows.empty())
        return outcome;
    ShowOutcome next = shows.front();
    shows.pop_front();
    return next;
}

bool ServiceSettings::FromJson(const json& root, ServiceSettings& out) {
    bool ok = true;
    Reader r(root, "", ok);
    r.Known({"ids", "latency", "ads", "consent", "analytics", "remoteConfig"});
    ReadTextMap(r, "ids", out.ids, false);
    ReadLatency(r, "latency", out.latency);

    Reader ads = r.Child("ads");
    ads.Known({"network", "country", "rewarded", "interstitial", "banner", "appOpen", "bannerView"});
    ads.Text("network", out.adNetwork);
    ads.Text("country", out.country);
    ReadFormat(ads, "rewarded", out.rewarded, ok);
    ReadFormat(ads, "interstitial", out.interstitial, ok);
    ReadFormat(ads, "banner", out.banner, ok);
    ReadFormat(ads, "appOpen", out.appOpen, ok);
    ReadFormat(ads, "bannerView", out.bannerView, ok);

    Reader consent = r.Child("consent");
    consent.Known({"answer", "latency"});
    consent.Choice("answer", out.consentAnswer, kAnswers);
    ReadLatency(consent, "latency", out.consentLatency);

    Reader analytics = r.Child("analytics");
    analytics.Known({"dependencyStatus", "latency"});
    // A value that is not a string is treated like an unknown name, so both reach the same error
    // and leave the status unchanged.
    if (const json* status = analytics.Find("dependencyStatus")) {
        auto parsed =
            status->is_string() ? ParseDependencyStatus(status->get_ref<const std::string&>()) : std::nullopt;
        if (parsed)
            out.dependencyStatus = *parsed;
        else
            analytics.Fail("dependencyStatus", "must name a dependency status, such as Available");
    }
    ReadLatency(analytics, "latency", out.analyticsLatency);

    Reader remote = r.Child("remoteConfig");
    remote.Known({"outcome", "delay", "throttleSeconds", "values"});
    remote.Choice("outcome", out.fetchOutcome, kFetchOutcomes);
    ReadLatency(remote, "delay", out.fetchDelay);
    remote.Number("throttleSeconds", out.throttleSeconds, 0.0, 1e9);
    ReadTextMap(remote, "values", out.remoteValues, true);
    return ok;
}

// Returns a reference into the map, or to a static empty string when the name is missing, so the
// result does not refer to a temporary.
const std::string& ServiceSettings::Id(std::string_view name) const {
    static const std::string none;
    if (auto it = ids.find(name); it != ids.end())
        return it->second;
    // Shared by all ServiceSettings objects, so a missing name is logged once per process, even
    // after the settings are reloaded.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second)
        Debug::LogWarning("Service settings hold no id named " + std::string(name));
    return none;
}

} // namespace engine::sdk
