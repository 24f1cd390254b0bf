/*
 * Lists a skeleton's bones and skins for the game. Validate needs dataAsset set beforehand: it
 * links the records to their skin, rebuilds the bone and skin lists from that data, and sorts
 * skins into two groups by name prefix.
 */
#include "battle/characters/SpineData.h"

#include <string_view>

namespace {

bool StartsWithAny(std::string_view name, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view p : prefixes)
        if (name.starts_with(p))
            return true;
    return false;
}

} // namespace

std::vector<std::string> SpineUtils::GetBoneNames(const engine::skeletal::SkeletonData* data) {
    std::vector<std::string> names;
    if (data)
        for (const auto& b : data->bones)
            names.push_back(b.name);
    return names;
}

void SpineData::Validate(CharacterSkin& skin) {
    SkinDataModule::Validate(skin);
    AllBones = SpineUtils::GetBoneNames(dataAsset.get());
    for (BoneData& b : boneDatas)
        b.root(&skin);
    skins.clear();
    if (dataAsset)
        for (const auto& s : dataAsset->skins)
            if (s && !s->name().empty())
                skins.push_back(s->name());
    // A single skin says nothing about which kinds the figure wears: the lists stay as authored.
    if (skins.size() > 1) {
        // Cleared before refilling so that a second run adds no duplicates. Matching is
        // case-sensitive and looks at the start: "CharMan" joins skinsNV alone.
        skinsNV.clear();
        skinsVK.clear();
        for (const std::string& name : skins) {
            if (StartsWithAny(name, {"Char"}))
                skinsNV.push_back(name);
            if (StartsWithAny(name, {"Shot", "Rock", "Rif", "Man"}))
                skinsVK.push_back(name);
        }
    }
}
