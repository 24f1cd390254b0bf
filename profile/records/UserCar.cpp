/*
 * Builds a car from one JSON row, reading each key into the member of the same name.
 * UserData::FirstCar copies the first row of the car table for a new profile.
 */
#include "profile/records/UserCar.h"

#include "profile/tables/TableJson.h"

UserCar UserCar::FromJson(const nlohmann::json& row) {
    // Starts from the header defaults: level 0, no skin and no gun.
    UserCar car;
    TableJson::Read(row, "level", car.level);
    TableJson::Read(row, "skin", car.skin);
    TableJson::Read(row, "gun", car.gun);
    TableJson::Read(row, "slot", car.slot);
    TableJson::Read(row, "exp", car.exp);
    TableJson::Read(row, "gold", car.gold);
    TableJson::Read(row, "damage", car.damage);
    TableJson::Read(row, "hp", car.hp);
    TableJson::Read(row, "crit", car.crit);
    TableJson::Read(row, "def", car.def);
    TableJson::Read(row, "expNeedToNewSkin", car.expNeedToNewSkin);
    TableJson::Read(row, "newSkin", car.newSkin);
    return car;
}
