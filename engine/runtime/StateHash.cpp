/*
 * Boils the game's state down to a few lines of text that can be compared between runs. Each part
 * is first written out as a string and then digested, and the last line digests the lines before
 * it. A difference therefore shows both in the final line and in the line of the part it came
 * from. Parts added by the game sit in a map filled by StateHashPart and are asked for their bytes
 * at each call of Text.
 */
#include "engine/runtime/StateHash.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <typeinfo>

namespace engine {
namespace {

std::map<std::string, std::function<std::string()>>& GameParts() {
    static std::map<std::string, std::function<std::string()>> parts;
    return parts;
}

// 64-bit FNV-1a: stable across platforms and builds, which is all a golden digest needs.
uint64_t Digest(const std::string& bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    // Unsigned, because a negative char would be sign-extended and flip the upper bits of the hash
    // for bytes from 0x80 up.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string Hex(uint64_t v) {
    // Sixteen digits and the terminating zero; small values are padded with leading zeros.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// Rounded, so that a last-bit difference between builds does not change the digest; no "-0".
std::string Rounded(float v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
    std::string text = buf;
    // "-0.000" holds nothing but these characters and loses its sign, while "-0.001" has a 1 and
    // keeps it.
    if (text.find_first_not_of("-0.") == std::string::npos)
        text = text.substr(text[0] == '-' ? 1 : 0);
    return text;
}

std::string Rounded(Vector3 v, int decimals) {
    return Rounded(v.x, decimals) + ' ' + Rounded(v.y, decimals) + ' ' + Rounded(v.z, decimals);
}

// Parents come before children, each line led by its depth, so moving an object under another
// parent changes the text. Inactive objects are included with their flag. Sibling and component
// order counts as well.
void Describe(const GameObject& go, int depth, std::ostringstream& out) {
    const Transform& t = go.transform();
    out << depth << ' ' << go.name() << " tag=" << go.tag() << " layer=" << go.layer()
        << " active=" << go.activeSelf() << " at " << Rounded(t.position(), 3) << " turn "
        << Rounded(t.eulerAngles(), 2) << " scale " << Rounded(t.localScale(), 3) << '\n';
    for (const auto& c : go.components()) {
        out << "  " << typeid(*c).name();
        if (const auto* b = dynamic_cast<const Behaviour*>(c.get()))
            out << " enabled=" << b->enabled();
        out << " [" << c->DumpInfo() << "]\n";
    }
    for (Transform* child : t.children())
        Describe(child->gameObject(), depth + 1, out);
}

std::string Scenes() {
    std::ostringstream out;
    for (Scene* scene : SceneManager::loadedScenes()) {
        out << "scene " << scene->name() << '\n';
        for (GameObject* root : scene->GetRootGameObjects())
            Describe(*root, 0, out);
    }
    return out.str();
}

std::string Clocks() {
    std::ostringstream out;
    // Seventeen significant digits tell any two doubles apart, so the clocks are compared exactly,
    // unlike the rounded positions.
    out.precision(17);
    out << Time::frameCount << ' ' << Time::timeAsDouble << ' ' << Time::unscaledTimeAsDouble << ' '
        << Time::fixedTimeAsDouble << ' ' << Time::timeScale << ' ' << Clock::Now().Ticks();
    return out.str();
}

// Each word has a fixed width, so digits cannot shift from one word to the next unnoticed.
std::string RandomState() {
    std::string text;
    for (uint64_t word : Random::state())
        text += Hex(word);
    return text;
}

} // namespace

std::string StateHash::Text() {
    // A sorted map keeps the output independent of the order in which the game's parts were
    // registered.
    std::map<std::string, std::string> parts{
        {"clocks", Clocks()}, {"random", RandomState()}, {"scenes", Scenes()}};
    // Assignment means that a game part named like a built-in one takes its place.
    for (const auto& [name, bytes] : GameParts())
        parts[name] = bytes();
    std::string text;
    for (const auto& [name, bytes] : parts)
        text += name + ' ' + Hex(Digest(bytes)) + '\n';
    return text + "state " + Hex(Digest(text)) + '\n';
}

// `bytes` is kept and called later, so whatever it refers to must outlive the calls to Text.
StateHashPart::StateHashPart(std::string name, std::function<std::string()> bytes) {
    GameParts()[std::move(name)] = std::move(bytes);
}

} // namespace engine
