/*
 * Builds the list of character skins from the hero tables and finds entries in it by item id.
 */
#include "home/heroes/SkinManager.h"

#include "home/roster/HeroSlots.h"

#include "profile/tables/HeroesLevelData.h"

#include "engine/render/SpriteLibrary.h"

void SkinManager::GetCurrentSkin(ItemID id, SkinData& result) const {
    for (const SkinData& data : skinDatas)
        if (data.skinID == id)
            result = data;
}

// The player list comes first and the bot lists follow in order, so for an id found in several
// lists GetCurrentSkin ends on the entry of the latest one.
std::vector<SkinData> SkinManager::FromHeroTables() {
    const HeroesLevelData& table = HeroesLevelData::Load();
    std::vector<SkinData> datas;
    for (const auto* list : {&table.listPlayers, &table.listBot1, &table.listBot2, &table.listBot3})
        for (const UserBot& hero : *list)
            datas.push_back(
                {hero.id, hero.name, engine::SpriteLibrary::Get(HeroSlots::kIconFolder + ToString(hero.id))});
    return datas;
}
