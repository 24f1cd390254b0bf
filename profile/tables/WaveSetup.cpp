/*
 * Fills one wave from its JSON object, field by field over the struct's defaults.
 */
#include "profile/tables/WaveSetup.h"

#include "profile/tables/TableJson.h"

WaveSetup WaveSetup::FromJson(const nlohmann::json& wave) {
    WaveSetup setup;
    // Read through the enum overload, which takes integers only; a name such as "Boss" leaves the
    // default.
    TableJson::Read(wave, "enemyType", setup.enemyType);
    TableJson::Read(wave, "enemyAmount", setup.enemyAmount);
    TableJson::Read(wave, "enemyID", setup.enemyID);
    TableJson::Read(wave, "isCollectMode", setup.isCollectMode);
    TableJson::Read(wave, "isValid", setup.isValid);
    TableJson::Read(wave, "isRandom", setup.isRandom);
    TableJson::Read(wave, "enemyFirst", setup.enemyFirst);
    return setup;
}
