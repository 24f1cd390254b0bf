/*
 * Builds a hero from one row of a JSON hero table, passing each key and the member it fills to
 * TableJson::Read. The result is a plain value, which UserData later copies into the profile.
 */
#include "profile/records/UserBot.h"

#include "profile/tables/TableJson.h"

UserBot UserBot::FromJson(const nlohmann::json& row) {
    // Starts from the member defaults in the header, such as a locked hero at level 0.
    UserBot bot;
    // Each key is spelled like its member and like the key Describe uses. A new field needs a line
    // here and one in Describe, or one of the two paths will miss it.
    TableJson::Read(row, "id", bot.id);
    TableJson::Read(row, "type", bot.type);
    TableJson::Read(row, "name", bot.name);
    TableJson::Read(row, "skin", bot.skin);
    // The row supplies both flags, but UserData::Init turns them on for the first player hero
    // whatever its row says.
    TableJson::Read(row, "isUnlock", bot.isUnlock);
    TableJson::Read(row, "isUsing", bot.isUsing);
    TableJson::Read(row, "price", bot.price);
    TableJson::Read(row, "priceType", bot.priceType);
    TableJson::Read(row, "level", bot.level);
    TableJson::Read(row, "damage", bot.damage);
    TableJson::Read(row, "crit", bot.crit);
    TableJson::Read(row, "speedShoot", bot.speedShoot);
    TableJson::Read(row, "shootRange", bot.shootRange);
    TableJson::Read(row, "mucDotPha", bot.mucDotPha);
    TableJson::Read(row, "itemCanDeDotPha", bot.itemCanDeDotPha);
    TableJson::Read(row, "goldNeedToUp", bot.goldNeedToUp);
    TableJson::Read(row, "levelMax1", bot.levelMax1);
    TableJson::Read(row, "levelMax2", bot.levelMax2);
    TableJson::Read(row, "levelMax3", bot.levelMax3);
    TableJson::Read(row, "star", bot.star);
    TableJson::Read(row, "damageMax", bot.damageMax);
    TableJson::Read(row, "critMax", bot.critMax);
    TableJson::Read(row, "damageDotPha1", bot.damageDotPha1);
    TableJson::Read(row, "critDotPha1", bot.critDotPha1);
    TableJson::Read(row, "damageDotPha2", bot.damageDotPha2);
    TableJson::Read(row, "critDotPha2", bot.critDotPha2);
    TableJson::Read(row, "goldDotPha", bot.goldDotPha);
    TableJson::Read(row, "adsDotPha", bot.adsDotPha);
    TableJson::Read(row, "adsDotPhaDaxem", bot.adsDotPhaDaxem);
    TableJson::Read(row, "adsUnlock", bot.adsUnlock);
    return bot;
}
