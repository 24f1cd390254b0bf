/*
 * Builds a boss's set-up from its JSON entry and turns boss names into text. FromJson starts from
 * a default-made record and lets the readers fill it field by field, so a vector that cannot be
 * read leaves the default in place. The skeleton is stored just as a name and goes to a figure
 * when ChangeSkeletonDataAsset is called.
 */
#include "profile/tables/LevelBossSetUp.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "profile/tables/TableJson.h"

#include <array>
#include <string_view>

namespace {

// Indexed by the enum's value, so the order must match BossWorldName, and a new member needs its
// name at the same position.
constexpr std::array<std::string_view, 9> kNames{"Boss_Train",   "Boss_Toilet", "Boss_Door",
                                                 "Boss_Blue",    "Boss_BanBan", "Boss_Fly",
                                                 "Dragon_Green", "Dragon_Red",  "Dragon_Blue"};

void ReadVector(const nlohmann::json& boss, const char* key, engine::Vector3& field) {
    const auto& values = TableJson::Array(boss, key);
    // A vector is taken whole or not at all: [1, 2] or a text among the numbers leaves the field
    // as it was, such as 0.5 on each axis for scale.
    if (values.size() != 3 || !values[0].is_number() || !values[1].is_number() || !values[2].is_number()) {
        return;
    }
    field = {values[0].get<float>(), values[1].get<float>(), values[2].get<float>()};
}

} // namespace

std::string ToString(BossWorldName name) {
    const auto index = static_cast<std::int32_t>(name);
    // The lower bound matters because the enum is signed: -1 would become a huge index. A value of
    // 9 is past the table and gives "9".
    if (index >= 0 && index < static_cast<std::int32_t>(kNames.size())) {
        return std::string(kNames[static_cast<std::size_t>(index)]);
    }
    return std::to_string(index);
}

bool LevelBossSetUp::ChangeSkeletonDataAsset(engine::SkeletonGraphic& figure) const {
    return figure.SetSkeletonData(newSkeletonData);
}

LevelBossSetUp LevelBossSetUp::FromJson(const nlohmann::json& boss) {
    LevelBossSetUp setup;
    TableJson::Read(boss, "level", setup.level);
    TableJson::Read(boss, "bossName", setup.bossName);
    TableJson::Read(boss, "bossId", setup.bossId);
    TableJson::Read(boss, "isPass", setup.isPass);
    TableJson::Read(boss, "newSkeletonData", setup.newSkeletonData);
    TableJson::Read(boss, "Name", setup.Name);
    TableJson::Read(boss, "skin", setup.skin);
    ReadVector(boss, "scale", setup.scale);
    ReadVector(boss, "pos", setup.pos);
    ReadVector(boss, "scaleInReview", setup.scaleInReview);
    ReadVector(boss, "posInReview", setup.posInReview);
    TableJson::Read(boss, "levelUnlock", setup.levelUnlock);
    TableJson::Read(boss, "preBoss", setup.preBoss);
    TableJson::Read(boss, "nextBoss", setup.nextBoss);
    return setup;
}
