/*
 * Writes sample record files that can serve as starting inputs for the serial reader's fuzzer. The
 * main function serializes three fixture profiles and one UserData built here, and writes each
 * stream to its own file in the folder named on the command line.
 */
#include "tests/engine/serial/ProfileRecords.h"

#include "engine/serial/Serializer.h"
#include "profile/records/UserData.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// A profile shaped like a played one: counters with an unnamed id, the car, heroes with the
// equipped one shared with its list, stars, talents and a quest.
UserData PlayedProfile() {
    UserData data;
    data.items = {{ItemID::Gold, 4200}, {ItemID::PlayingLevel, 12}, {static_cast<ItemID>(250), 3}};
    data.sessionCount = 9;
    data.completedTutID = {1, 2};
    data.listBotGun = {ItemID::Magma_1};
    data.bots = {ItemID::bot_pistol_1, ItemID::bot_ak_1, ItemID::bot_bazoka_1};
    data.player = std::make_shared<Player>(Player{ItemID::player_1, 1});
    data.car = std::make_shared<UserCar>(UserCar{3, ItemID::car_6, ItemID::gun_6, 1, 172.8f, 5500, 45.6f,
                                                 665.5f, 5.15f, 6.5f, 400, ItemID::car_3});
    // One record has its values set and the other keeps its defaults, so both shapes reach the
    // stream.
    data.listStarLevel = {std::make_shared<StarLevel>(StarLevel{0, 3}), std::make_shared<StarLevel>()};
    data.userTalents = {std::make_shared<Talent>(Talent{TalentType::Damage, 1, 5, 300, 1, ""})};
    for (int i = 0; i < 3; ++i) {
        auto hero = std::make_shared<UserBot>();
        // Ids and skins count up together: the three heroes take main, main + 1 and main + 2, with
        // skins 0, 1 and 2.
        hero->id = static_cast<ItemID>(static_cast<int>(ItemID::main) + i);
        hero->name = "Hero " + std::to_string(i);
        hero->skin = static_cast<SkinChar>(i);
        data.userPlayers.push_back(hero);
    }
    // This copies the pointer, not the hero, so two fields refer to one object and the stream has
    // a shared reference to write. It must follow the loop, as front needs a filled list.
    data.userPlayerUsing = data.userPlayers.front();
    data.dailyQuest = {
        std::make_shared<Quest>(Quest{ItemID::Kill100Zombies,
                                      "Kill",
                                      "Kill 100 zombies",
                                      100,
                                      QuestMode::Easy,
                                      {std::make_shared<QuestReward>(QuestReward{ItemID::Gold, 300})},
                                      false,
                                      false,
                                      DoQuest::OpenCampaign})};
    data.dateStartQuest = "2026-03-09 00:00:00";
    return data;
}

} // namespace

// railfort_fuzz_seeds FOLDER: writes a few of our own record files into FOLDER.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: railfort_fuzz_seeds FOLDER\n");
        return 2;
    }
    // The folder must already exist, because opening an output stream does not create one.
    std::string folder = argv[1];
    auto write = [&](const char* name, const std::string& bytes) {
        // Binary mode keeps the bytes exact, where text mode on Windows would write each line feed
        // as two bytes. The stream is a temporary, so the file is flushed and closed when this
        // statement ends.
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    };
    write("own_profile.bin", engine::serial::Serialize(fixture::MakeProfile()));
    write("own_big_profile.bin", engine::serial::Serialize(fixture::MakeBigProfile()));
    write("own_small_profile.bin", engine::serial::Serialize(fixture::MakeProfile(1, 2)));
    write("own_user_data.bin", engine::serial::Serialize(PlayedProfile()));
    return 0;
}
