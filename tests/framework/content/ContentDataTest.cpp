/*
 * Checks the shipped content data against itself and against the game's source text. One test
 * parses the template list and looks for repeated names. The other scans the source folders for
 * spawns by id, then asks a registry built from the real template whether some item carries each
 * id found. Both read files below the source directory fixed at build time, so that tree must
 * exist where the tests run.
 */
#include "framework/content/ContentPoolable.h"
#include "framework/content/Item.h"

#include "profile/ItemID.h"

#include "engine/core/Templates.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path kSource = RAILFORT_TEST_SOURCE_DIR;

// Binary mode keeps the bytes as they are. A file that can't be opened yields an empty string,
// which the JSON parser rejects with an exception.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The ids the game's code spawns by name of member, `ContentPoolable::Emit(ItemID::X)`, in every
// game folder.
std::set<std::string> EmittedIds() {
    // Matches a literal member that is the sole argument, with optional white space around it, and
    // captures the bare name: Emit( ItemID::bullet_1 ) gives "bullet_1".
    static const std::regex emit(R"(Emit\(\s*ItemID::(\w+)\s*\))");
    std::set<std::string> ids;
    for (const char* folder : {"framework", "profile", "services", "battle", "enemies", "home"}) {
        const std::filesystem::path root = kSource / folder;
        // The directory iterator throws on a path that doesn't exist, so an absent folder is
        // passed over.
        if (!std::filesystem::exists(root))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h")
                continue;
            const std::string text = ReadText(entry.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), emit); it != std::sregex_iterator();
                 ++it)
                ids.insert((*it)[1].str());
        }
    }
    return ids;
}

} // namespace

TEST(ContentData, TemplateNamesAreUnique) {
    const auto data = nlohmann::json::parse(ReadText(kSource / "data/Manager/Content.json"));
    std::set<std::string> seen;
    for (const auto& entry : data.at("cItems")) {
        const std::string name = entry.at("item").get<std::string>();
        // insert reports false for a name already in the set; EXPECT lets the loop go on and name
        // further repeats.
        EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
    }
}

TEST(ContentData, EveryIdTheGameEmitsHasATemplate) {
    auto& registry =
        *engine::Templates::Build("ContentPoolable").GetComponent<Talven::GameCore::ContentPoolable>();
    // The registry has to be initialised before the static GetPrefabList below can draw on it.
    registry.Initialize();
    const auto templates = Talven::GameCore::Content::GetPrefabList<Mirel_Game::Item>();
    const std::set<std::string> emitted = EmittedIds();
    // An empty scan would let the loop below pass without checking a single id.
    ASSERT_FALSE(emitted.empty()) << "the scan found no spawn by id";
    for (const std::string& name : emitted) {
        const auto id = ItemIDFromName(name);
        // Must stop the test here, because the id is dereferenced in the next check.
        ASSERT_TRUE(id) << name << " is no ItemID member";
        EXPECT_TRUE(
            std::ranges::any_of(templates, [&](const Mirel_Game::Item* item) { return item->id == *id; }))
            << "no template in Manager/Content carries " << name;
    }
}
