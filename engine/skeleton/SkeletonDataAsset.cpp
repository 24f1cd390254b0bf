/*
 * Turns a JSON description of a figure into checked SkeletonData and keeps the result by name.
 * Load looks in the cache, fetches the JSON and hands it to Parse, which runs the Read functions
 * in dependency order: slots refer to bones, skins to slots, animations to both, and mixes to
 * animations. A failed Check throws, and Parse turns that into an error text and a null result, so
 * no half-read figure gets out. The checks establish what the posing code relies on without
 * testing: parents before children, valid indices and ascending key times.
 */
#include "engine/skeleton/SkeletonDataAsset.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace engine {

using namespace skeletal;

namespace {

// Upper bounds for one file. Some serve twice: kMaxBones also limits the aim constraints,
// kMaxSlots the attachments a skin lists for one slot, and mix pairs may number four times
// kMaxAnimations.
constexpr size_t kMaxBones = 512;
constexpr size_t kMaxSlots = 512;
constexpr size_t kMaxSkins = 512;
constexpr size_t kMaxAnimations = 512;
constexpr size_t kMaxKeys = 4096;
constexpr size_t kMaxEvents = 1024;
constexpr size_t kMaxNameLength = 256;

using json = nlohmann::json;

// Marks data that is valid JSON but breaks the format. Parse catches it next to the JSON library's
// own exceptions.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The message is built before the call even when the check passes, so it may use just values that
// are readable either way.
void Check(bool ok, const std::string& what) {
    if (!ok)
        throw FormatError(what);
}

// An explicit null counts as a missing field, so the readers below give their fallback for both.
const json* Field(const json& o, const char* key) {
    auto it = o.find(key);
    return it == o.end() || it->is_null() ? nullptr : &*it;
}

float Number(const json& o, const char* key, float fallback) {
    const json* v = Field(o, key);
    if (!v)
        return fallback;
    Check(v->is_number(), std::string("\"") + key + "\" is not a number");
    float f = v->get<float>();
    // Tested after narrowing to float, since a number such as 1e39 fits a double but not a float.
    Check(std::isfinite(f), std::string("\"") + key + "\" is not finite");
    return f;
}

std::string Text(const json& o, const char* key, std::string fallback = {}) {
    const json* v = Field(o, key);
    if (!v)
        return fallback;
    Check(v->is_string(), std::string("\"") + key + "\" is not a text");
    std::string s = v->get<std::string>();
    // Counts bytes, not characters; exactly 256 still passes.
    Check(s.size() <= kMaxNameLength, std::string("\"") + key + "\" is too long");
    return s;
}

// A missing or empty colour means white, while one that can't be read rejects the file.
Color ColorOf(const json& o, const char* key) {
    std::string hex = Text(o, key);
    if (hex.empty())
        return Color::white();
    auto c = Color::FromHex(hex);
    Check(c.has_value(), "bad colour " + hex);
    return *c;
}

// Returns a reference into the JSON, so the document must outlive its use. A missing list gives
// the static empty one, which lets callers loop without a test.
const json& Array(const json& o, const char* key, size_t max) {
    static const json empty = json::array();
    const json* v = Field(o, key);
    if (!v)
        return empty;
    Check(v->is_array(), std::string("\"") + key + "\" is not a list");
    Check(v->size() <= max, std::string("too many entries in \"") + key + "\"");
    return *v;
}

// Works as Array does, for objects: a missing one reads as empty, a wrong type throws.
const json& Object(const json& o, const char* key, size_t max) {
    static const json empty = json::object();
    const json* v = Field(o, key);
    if (!v)
        return empty;
    Check(v->is_object(), std::string("\"") + key + "\" is not an object");
    Check(v->size() <= max, std::string("too many entries in \"") + key + "\"");
    return *v;
}

void ReadBones(const json& root, SkeletonData& d) {
    for (const auto& b : Array(root, "bones", kMaxBones)) {
        Check(b.is_object(), "a bone is not an object");
        BoneData bone;
        bone.name = Text(b, "name");
        Check(!bone.name.empty(), "a bone has no name");
        Check(d.FindBoneIndex(bone.name) < 0, "bone " + bone.name + " is listed twice");
        // Taken before the push, so the index equals the bone's position, as the lookups by index
        // need.
        bone.index = static_cast<int>(d.bones.size());
        std::string parent = Text(b, "parent");
        if (!parent.empty()) {
            // Searches just the bones read so far, so a parent listed later isn't found and is
            // rejected. This is what guarantees the parents-first order that Skeleton's
            // constructor and its world pass depend on.
            bone.parent = d.FindBoneIndex(parent);
            Check(bone.parent >= 0, "bone " + bone.name + " names a parent listed after it: " + parent);
        }
        // The first bone can't have a parent, as the list is still empty at its lookup. Together
        // with this check that leaves exactly one root, at index 0.
        Check(bone.parent >= 0 || d.bones.empty(),
              "bone " + bone.name + " has no parent; only the first may");
        bone.x = Number(b, "x", 0.f);
        bone.y = Number(b, "y", 0.f);
        bone.rotation = Number(b, "rotation", 0.f);
        bone.scaleX = Number(b, "scaleX", 1.f);
        bone.scaleY = Number(b, "scaleY", 1.f);
        bone.length = Number(b, "length", 0.f);
        d.bones.push_back(std::move(bone));
    }
    Check(!d.bones.empty(), "no bones");
}

void ReadSlots(const json& root, SkeletonData& d) {
    for (const auto& s : Array(root, "slots", kMaxSlots)) {
        Check(s.is_object(), "a slot is not an object");
        SlotData slot;
        slot.name = Text(s, "name");
        Check(!slot.name.empty(), "a slot has no name");
        Check(d.FindSlotIndex(slot.name) < 0, "slot " + slot.name + " is listed twice");
        slot.index = static_cast<int>(d.slots.size());
        // A missing bone name becomes an empty text, which matches no bone because unnamed bones
        // were refused, so it fails the next check too.
        slot.bone = d.FindBoneIndex(Text(s, "bone"));
        Check(slot.bone >= 0, "slot " + slot.name + " has no known bone");
        // Not compared with the skins, which are read later. A name that no skin knows makes
        // Skeleton::GetAttachment return null.
        slot.attachment = Text(s, "attachment");
        slot.color = ColorOf(s, "color");
        d.slots.push_back(std::move(slot));
    }
}

void ReadSkins(const json& root, SkeletonData& d) {
    for (const auto& s : Array(root, "skins", kMaxSkins)) {
        Check(s.is_object(), "a skin is not an object");
        auto skin = std::make_shared<Skin>(Text(s, "name"));
        Check(!skin->name().empty(), "a skin has no name");
        Check(!d.FindSkin(skin->name()), "skin " + skin->name() + " is listed twice");
        for (const auto& [slotName, byName] : Object(s, "attachments", kMaxSlots).items()) {
            // Attachments are filed under the slot's index, not its name, so the slots have to be
            // read before the skins.
            int slot = d.FindSlotIndex(slotName);
            Check(slot >= 0, "skin " + skin->name() + " names an unknown slot " + slotName);
            Check(byName.is_object() && byName.size() <= kMaxSlots, "bad attachments of slot " + slotName);
            for (const auto& [attName, a] : byName.items()) {
                Check(a.is_object() && attName.size() <= kMaxNameLength, "bad attachment " + attName);
                Attachment att;
                att.name = attName;
                att.sprite = Text(a, "sprite");
                att.x = Number(a, "x", 0.f);
                att.y = Number(a, "y", 0.f);
                att.rotation = Number(a, "rotation", 0.f);
                att.width = Number(a, "width", 1.f);
                att.height = Number(a, "height", 1.f);
                att.color = ColorOf(a, "color");
                skin->SetAttachment(slot, attName, std::move(att));
            }
        }
        d.skins.push_back(std::move(skin));
    }
}

void ReadAimConstraints(const json& root, SkeletonData& d) {
    for (const auto& c : Array(root, "aim", kMaxBones)) {
        Check(c.is_object(), "an aim constraint is not an object");
        AimConstraintData aim;
        aim.name = Text(c, "name");
        Check(!aim.name.empty(), "an aim constraint has no name");
        Check(!d.FindAimConstraint(aim.name), "aim constraint " + aim.name + " is listed twice");
        aim.bone = d.FindBoneIndex(Text(c, "bone"));
        Check(aim.bone >= 0, "aim constraint " + aim.name + " has no known bone");
        // Asks whether the fields are there instead of comparing values, so a limit of 0 counts as
        // given.
        const bool hasMin = Field(c, "minRotation") != nullptr, hasMax = Field(c, "maxRotation") != nullptr;
        Check(hasMin == hasMax, "aim constraint " + aim.name + " needs both limits or none");
        if (hasMin) {
            aim.limited = true;
            aim.minRotation = Number(c, "minRotation", 0.f);
            aim.maxRotation = Number(c, "maxRotation", 0.f);
            // Equal limits pass and fix the bone at one angle. Limits of 170 to 190 are fine,
            // although they cross 180; 0 to 400 is refused.
            Check(aim.minRotation <= aim.maxRotation && aim.maxRotation - aim.minRotation <= 360.f,
                  "aim constraint " + aim.name + " has limits out of order or wider than a turn");
        }
        d.aimConstraints.push_back(std::move(aim));
    }
}

// Splits keys of the form [time, value...] into two flat lists and returns the last time. With
// width 2, the key [0.5, 10, -3] adds 0.5 to times and 10, -3 to values, so key i's values start
// at i * width, where Sample looks for them.
float ReadKeys(const json& keys, int width, std::vector<float>& times, std::vector<float>& values,
               const std::string& where) {
    Check(keys.is_array() && !keys.empty() && keys.size() <= kMaxKeys, "bad keys in " + where);
    for (const auto& k : keys) {
        Check(k.is_array() && k.size() == static_cast<size_t>(width + 1),
              "a key of " + where + " has the wrong size");
        // Tests the whole key before any of it is stored, so the conversions below can't meet a
        // wrong type.
        for (const auto& v : k)
            Check(v.is_number() && std::isfinite(v.get<float>()), "a key of " + where + " is not a number");
        float t = k[0].get<float>();
        // Equal times are allowed and make a jump; falling times are refused because KeyAt does a
        // binary search.
        Check(t >= 0.f && (times.empty() || t >= times.back()), "keys of " + where + " are out of order");
        times.push_back(t);
        for (int i = 1; i <= width; ++i)
            values.push_back(k[i].get<float>());
    }
    return times.back();
}

SkeletalAnimation ReadAnimation(const std::string& name, const json& a, const SkeletonData& d) {
    Check(a.is_object(), "animation " + name + " is not an object");
    SkeletalAnimation anim;
    anim.name = name;
    // Follows the latest key or event time seen, which becomes the duration when the file gives
    // none.
    float last = 0.f;
    for (const auto& [boneName, props] : Object(a, "bones", kMaxBones).items()) {
        int bone = d.FindBoneIndex(boneName);
        Check(bone >= 0, "animation " + name + " names an unknown bone " + boneName);
        Check(props.is_object(), "bad keys of bone " + boneName);
        for (const auto& [prop, keys] : props.items()) {
            BoneTimeline tl;
            tl.bone = bone;
            // Has to match the width Apply passes to Sample for the same kind; otherwise values
            // would be read from the wrong places.
            int width;
            if (prop == "translate") {
                tl.kind = BoneTimeline::Kind::Translate;
                width = 2;
            } else if (prop == "rotate") {
                tl.kind = BoneTimeline::Kind::Rotate;
                width = 1;
            } else if (prop == "scale") {
                tl.kind = BoneTimeline::Kind::Scale;
                width = 2;
            } else {
                throw FormatError("unknown key kind " + prop + " in animation " + name);
            }
            last = std::max(last, ReadKeys(keys, width, tl.times, tl.values, name + "/" + boneName));
            anim.bones.push_back(std::move(tl));
        }
    }
    for (const auto& [slotName, props] : Object(a, "slots", kMaxSlots).items()) {
        int slot = d.FindSlotIndex(slotName);
        Check(slot >= 0, "animation " + name + " names an unknown slot " + slotName);
        const json& keys = Array(props, "attachment", kMaxKeys);
        AttachmentTimeline tl;
        tl.slot = slot;
        for (const auto& k : keys) {
            // A null name is a real key: it becomes an empty optional, and Apply then clears the
            // slot.
            Check(k.is_array() && k.size() == 2 && k[0].is_number() && (k[1].is_string() || k[1].is_null()),
                  "a slot key of " + name + " is not [time, name]");
            float t = k[0].get<float>();
            Check(std::isfinite(t) && t >= 0.f && (tl.times.empty() || t >= tl.times.back()),
                  "slot keys of " + name + " are out of order");
            tl.times.push_back(t);
            tl.names.push_back(k[1].is_null() ? std::nullopt
                                              : std::optional<std::string>(k[1].get<std::string>()));
            last = std::max(last, t);
        }
        // An empty key list is accepted here, unlike for bones, and leaves no timeline.
        if (!tl.times.empty())
            anim.attachments.push_back(std::move(tl));
    }
    for (const auto& e : Array(a, "events", kMaxEvents)) {
        Check(e.is_object(), "an event of " + name + " is not an object");
        AnimationEvent ev;
        ev.name = Text(e, "name");
        Check(!ev.name.empty(), "an event of " + name + " has no name");
        ev.time = Number(e, "time", 0.f);
        Check(ev.time >= 0.f, "an event of " + name + " is before the start");
        ev.intValue = static_cast<int>(Number(e, "int", 0.f));
        ev.floatValue = Number(e, "float", 0.f);
        ev.stringValue = Text(e, "string");
        last = std::max(last, ev.time);
        anim.events.push_back(std::move(ev));
    }
    // Events may stand in the file in any order. The stable sort keeps the file's order for those
    // at the same time.
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const AnimationEvent& x, const AnimationEvent& y) { return x.time < y.time; });
    // A given duration wins even if it is shorter than the last key. With keys up to 1.5 s and no
    // duration field, the animation lasts 1.5 s.
    anim.duration = Number(a, "duration", last);
    Check(anim.duration >= 0.f, "animation " + name + " has a negative duration");
    return anim;
}

void ReadMix(const json& root, SkeletonData& d) {
    // Two entries are enough: "default" and "pairs".
    const json& mix = Object(root, "mix", 2);
    // Negative blend times count as 0 here and for the pairs, instead of rejecting the file.
    d.defaultMix = std::max(0.f, Number(mix, "default", 0.f));
    for (const auto& p : Array(mix, "pairs", kMaxAnimations * 4)) {
        Check(p.is_object(), "a mix pair is not an object");
        std::string from = Text(p, "from"), to = Text(p, "to");
        Check(d.FindAnimation(from) && d.FindAnimation(to), "a mix pair names an unknown animation");
        // If a pair is listed twice, the later entry replaces the earlier.
        d.mixes[{from, to}] = std::max(0.f, Number(p, "duration", 0.f));
    }
}

// Created on first use. The transparent std::less<> lets find take a string_view without building
// a string.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
    return cache;
}

} // namespace

// Writes to error just when a format or JSON exception makes it return null; other exceptions,
// such as running out of memory, pass through to the caller.
std::shared_ptr<const SkeletonData> SkeletonDataAsset::Parse(std::string name, const json& root,
                                                             std::string& error) {
    try {
        Check(root.is_object(), "the file is not an object");
        auto d = std::make_shared<SkeletonData>();
        d->name = std::move(name);
        ReadBones(root, *d);
        ReadSlots(root, *d);
        ReadSkins(root, *d);
        ReadAimConstraints(root, *d);
        // Needs no test for duplicates, since the keys of a parsed JSON object are unique. They
        // come in name order, not in the file's.
        for (const auto& [animName, a] : Object(root, "animations", kMaxAnimations).items())
            d->animations.push_back(ReadAnimation(animName, a, *d));
        ReadMix(root, *d);
        return d;
    } catch (const FormatError& e) {
        error = e.what();
    } catch (const json::exception& e) {
        error = e.what();
    }
    return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonDataAsset::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end())
        return it->second;
    std::shared_ptr<const SkeletonData> data;
    const std::string path = "Skeleton/" + std::string(name);
    if (const json* root = Resources::LoadJson(path)) {
        std::string error;
        data = Parse(std::string(name), *root, error);
        if (!data)
            Debug::LogError("Skeleton " + std::string(name) + ": " + error);
    } else {
        Debug::LogError("Skeleton " + std::string(name) + ": no data at " + path);
    }
    // Failures are stored as null too, so a bad or missing figure is logged once and later calls
    // return null quietly until ClearCache.
    cache.emplace(std::string(name), data);
    return data;
}

// Figures in use keep their data through their own shared pointers; the next Load of a name parses
// it anew.
void SkeletonDataAsset::ClearCache() {
    Cache().clear();
}

} // namespace engine
