/*
 * Loads the Car, Hero and Gun figures and checks that the skins expected of them exist and that
 * the sprites they lead to have an SVG behind them. The expected names are listed here by hand,
 * whereas the sprite check walks the skins found in the data, so a skin missing from the list
 * still has its sprites checked.
 */
#include "engine/render/SpriteLibrary.h"
#include "engine/skeleton/SkeletonDataAsset.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

// Every part that a figure's skins name is drawn from its SVG file: a misspelt path would show the
// placeholder in the game. Each skin of the figure is present, with the parts it must change.
TEST(FigureArt, EveryAttachmentOfTheGameFiguresIsItsSvg) {
    struct Case {
        const char* figure;
        std::vector<std::string> skins;
    };
    std::vector<std::string> carSkins;
    // Builds 24 names, from car_1/phase_1 to car_6/phase_4.
    for (int car = 1; car <= 6; ++car)
        for (int phase = 1; phase <= 4; ++phase)
            carSkins.push_back("car_" + std::to_string(car) + "/phase_" + std::to_string(phase));
    const Case cases[] = {
        {"Car", carSkins},
        {"Hero",
         {"main",          "luffy",        "tanjiro",      "zenitsu",      "sasuke",         "naruto",
          "char_blue",     "char_captain", "char_cyclops", "char_huggy",   "char_police",    "char_superman",
          "char_deadpool", "char_fireman", "char_flash",   "char_ironman", "char_red",       "char_spiderman",
          "char_minion",   "char_pikachu", "char_pooh",    "char_shipper", "char_wolverine", "char_yellow"}},
        {"Gun", {"gun_1", "gun_2", "gun_3", "gun_4", "gun_5", "gun_6"}},
    };
    for (const Case& c : cases) {
        auto data = SkeletonDataAsset::Load(c.figure);
        // Stops the test here, as the loops below read through the pointer.
        ASSERT_NE(data, nullptr) << c.figure;
        for (const std::string& name : c.skins)
            EXPECT_NE(data->FindSkin(name), nullptr) << c.figure << " " << name;
        for (const auto& skin : data->skins)
            for (const auto& slot : data->slots) {
                // Looks up the attachment name that the slot itself carries. Skins need not fill
                // each slot, so a null is normal and skipped.
                const auto* a = skin->GetAttachment(slot.index, slot.attachment);
                if (!a)
                    continue;
                const Sprite* sprite = SpriteLibrary::Get(a->sprite);
                ASSERT_NE(sprite, nullptr) << a->sprite;
                // A sprite object alone proves little, so its svg pointer is what decides.
                EXPECT_NE(sprite->svg, nullptr) << c.figure << " " << skin->name() << " " << a->sprite;
            }
    }
}
