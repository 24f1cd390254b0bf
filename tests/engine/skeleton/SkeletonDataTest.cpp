/*
 * Loads skeleton data, checks what the parser accepts or refuses, and then poses a Skeleton built
 * from that data. The data is shared and read-only, while a Skeleton holds the changeable part:
 * bone transforms, the current skin and the attachment shown in each slot. Parse returns null and
 * fills a reason string on bad input, and Load also reports to the log. Refusals are tested by
 * breaking one place at a time in a document that is otherwise valid.
 */
#include "engine/core/Debug.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDataAsset.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::skeletal;
using nlohmann::json;

TEST(SkeletonData, TheTestFigureLoadsWithItsPartsInOrder) {
    auto data = SkeletonDataAsset::Load("TestFigure");
    ASSERT_TRUE(data);
    // Compares pointers: a second Load has to return the same shared object and not an equal copy.
    EXPECT_EQ(SkeletonDataAsset::Load("TestFigure"), data); // read once
    EXPECT_EQ(data->bones.front().name, "root");
    // Parents stand before their children, so one pass from front to back finds each parent
    // already handled. For the root this means a parent index below its own.
    for (const auto& b : data->bones)
        EXPECT_LT(b.parent, b.index) << b.name;
    std::vector<std::string> skins;
    for (const auto& s : data->skins)
        skins.push_back(s->name());
    EXPECT_EQ(skins,
              (std::vector<std::string>{"default", "Char_red", "Char_blue", "Rif_long", "car_1/phase1"}));
    const SkeletalAnimation* run = data->FindAnimation("run");
    ASSERT_TRUE(run);
    EXPECT_FLOAT_EQ(run->duration, 0.6f);
    ASSERT_EQ(run->events.size(), 2u);
    EXPECT_EQ(run->events[1].name, "step");
    // A mix belongs to an ordered pair of clips: run to idle takes 0.2 s, while the reverse has no
    // entry and gives 0.
    EXPECT_FLOAT_EQ(data->GetMix(run, data->FindAnimation("idle")), 0.2f);
    EXPECT_FLOAT_EQ(data->GetMix(data->FindAnimation("idle"), run), 0.f);
    EXPECT_FALSE(data->FindAnimation("fly"));
}

TEST(SkeletonData, MissingOrMalformedDataIsRefusedWithAReason) {
    // The smallest document that has a bone chain, a slot, a skin and a clip. Its two events are
    // listed in the wrong order on purpose, to see them sorted by time.
    const json good = json::parse(R"({"bones": [{"name": "root"}, {"name": "a", "parent": "root"}],
        "slots": [{"name": "s", "bone": "a", "attachment": "x"}],
        "skins": [{"name": "default", "attachments": {"s": {"x": {"width": 2}}}}],
        "animations": {"go": {"bones": {"a": {"rotate": [[0, 0], [0.5, 10]]}},
                              "events": [{"name": "late", "time": 0.9}, {"name": "early", "time": 0.1}]}}})");
    std::string error;
    auto parsed = SkeletonDataAsset::Parse("good", good, error);
    ASSERT_TRUE(parsed) << error;
    // No duration given: the last key or event.
    EXPECT_FLOAT_EQ(parsed->FindAnimation("go")->duration, 0.9f);
    EXPECT_EQ(parsed->FindAnimation("go")->events.front().name, "early");

    json manyBones = good;
    // Adds 600 correct bones to the existing two, so that their number is the one thing wrong with
    // the document.
    for (int i = 0; i < 600; ++i)
        manyBones["bones"].push_back(
            {{"name", std::string("b").append(std::to_string(i))}, {"parent", "root"}});
    struct Case {
        const char* what;
        json data;
        const char* reason;
    };
    // Copies the valid document and replaces the value at one JSON pointer. A last key that does
    // not exist yet, such as x on bone 1, is created, so the helper can add members as well as
    // change them.
    auto with = [&](const char* pointer, json value) {
        json j = good;
        j[json::json_pointer(pointer)] = std::move(value);
        return j;
    };
    // Each row breaks one rule, so the expected words identify the check that refused it. In the
    // row about key order, the second key's time becomes -1 and falls before the first at 0. A
    // rotation key holds a time and an angle, so three numbers are one too many.
    const std::vector<Case> cases = {
        {"not an object", json::array(), "not an object"},
        {"no bones", with("/bones", json::array()), "no bones"},
        {"parent after child", with("/bones/0/parent", "a"), "listed after"},
        {"second root", with("/bones/1/parent", nullptr), "no parent"},
        {"slot on no bone", with("/slots/0/bone", "nope"), "no known bone"},
        {"keys out of order", with("/animations/go/bones/a/rotate/1/0", -1), "out of order"},
        {"key of the wrong size", with("/animations/go/bones/a/rotate/0", json::array({0, 1, 2})),
         "wrong size"},
        {"unknown key kind", with("/animations/go/bones/a/shear", json::array({json::array({0, 1})})),
         "unknown key"},
        {"a number that is text", with("/bones/1/x", "far"), "not a number"},
        {"bad colour", with("/slots/0/color", "#zz"), "bad colour"},
        {"too many bones", manyBones, "too many"},
        {"skin on an unknown slot", with("/skins/0/attachments/t", json::object()), "unknown slot"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(SkeletonDataAsset::Parse("bad", c.data, why)) << c.what;
        // Looks for a fragment of the reason, which leaves the rest of the wording free to change.
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }

    EXPECT_FALSE(SkeletonDataAsset::Load("NoSuchFigure"));
    EXPECT_TRUE(Debug::Contains("Skeleton NoSuchFigure", LogType::Error));
}

TEST(Skeleton, SetUpPoseWorldPositionsAndFlip) {
    Skeleton sk(SkeletonDataAsset::Load("TestFigure"));
    struct Case {
        const char* bone;
        float x, y;
    };
    // The arm points 80 degrees below the x axis and the gun lies 0.6 along it from (0.25, 1.8),
    // which puts it near (0.354, 1.209).
    const float armAngle = -80.f * 3.14159265f / 180.f;
    const Case cases[] = {
        {"root", 0.f, 0.f},    {"head", 0.f, 2.f},
        {"armR", 0.25f, 1.8f}, {"gun", 0.25f + 0.6f * std::cos(armAngle), 1.8f + 0.6f * std::sin(armAngle)},
        {"legL", -0.15f, 1.f},
    };
    for (const auto& c : cases) {
        // World values can be read straight after construction. The set-up pose is already worked
        // out at that point.
        const Bone* b = sk.FindBone(c.bone);
        ASSERT_TRUE(b) << c.bone;
        EXPECT_NEAR(b->worldX(), c.x, 1e-4f) << c.bone;
        EXPECT_NEAR(b->worldY(), c.y, 1e-4f) << c.bone;
    }
    EXPECT_NEAR(sk.FindBone("gun")->worldRotation(), -80.f, 1e-3f);
    sk.scaleX = -1.f;
    // Changing scaleX alone does not move anything: the stored world values are replaced by this
    // call.
    sk.UpdateWorldTransform();
    // Index 3 is the gun's row above, so the order of the table matters here.
    EXPECT_NEAR(sk.FindBone("gun")->worldX(), -cases[3].x, 1e-4f);
    EXPECT_NEAR(sk.FindBone("gun")->worldY(), cases[3].y, 1e-4f);
}

TEST(Skeleton, SkinsReplaceCombineAndFallBackToTheDefault) {
    Skeleton sk(SkeletonDataAsset::Load("TestFigure"));
    const int torso = sk.data().FindSlotIndex("torso");
    // Looks the attachment up anew at each call, because the same slot yields another one once the
    // skin changes. The slot must be showing something, as the result is dereferenced.
    auto torsoColor = [&] {
        return sk.AttachmentOf(sk.slots()[torso])->color;
    };
    EXPECT_EQ(torsoColor(), *Color::FromHex("#7F7F7F"));

    ASSERT_TRUE(sk.SetSkin("Char_red"));
    sk.SetSlotsToSetupPose();
    EXPECT_EQ(torsoColor(), *Color::FromHex("#C0302A"));
    // The helmet exists in Char_red and not in the default skin, which makes it a probe for what
    // happens when the skin is changed.
    EXPECT_TRUE(sk.SetAttachment("head", "helmet"));
    EXPECT_TRUE(sk.AttachmentOf(*sk.FindSlot("head")));
    EXPECT_NEAR(sk.AttachmentOf(*sk.FindSlot("gun"))->width, 0.5f, 1e-6f); // from the default skin

    // A second skin replaces the first: the helmet only Char_red had is gone.
    ASSERT_TRUE(sk.SetSkin("Char_blue"));
    EXPECT_FALSE(sk.AttachmentOf(*sk.FindSlot("head")));
    // The head slot became empty when the helmet vanished. Returning the slots to set-up puts the
    // ordinary head back.
    sk.SetSlotsToSetupPose();
    EXPECT_TRUE(sk.AttachmentOf(*sk.FindSlot("head")));
    EXPECT_EQ(torsoColor(), *Color::FromHex("#2A50C0"));

    EXPECT_FALSE(sk.SetSkin("Char_green"));
    // A failed change must leave the previous skin in force instead of clearing it.
    EXPECT_EQ(sk.skin()->name(), "Char_blue");

    // Combined from several named skins.
    auto combined = std::make_shared<Skin>("Hello");
    combined->AddSkin(*sk.data().FindSkin("Char_red"));
    combined->AddSkin(*sk.data().FindSkin("Rif_long"));
    sk.SetSkin(combined);
    sk.SetSlotsToSetupPose();
    EXPECT_EQ(torsoColor(), *Color::FromHex("#C0302A"));
    EXPECT_NEAR(sk.AttachmentOf(*sk.FindSlot("gun"))->width, 0.8f, 1e-6f);
    EXPECT_FALSE(sk.AttachmentOf(*sk.FindSlot("flash"))); // set-up shows nothing there

    // The slash is simply part of the skin's name.
    ASSERT_TRUE(sk.SetSkin("car_1/phase1"));
    EXPECT_EQ(sk.skin()->name(), "car_1/phase1");
}
