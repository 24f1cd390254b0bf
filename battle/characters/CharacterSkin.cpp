/*
 * Reads a figure's JSON table, resolves it against the skeleton data and dresses the skeleton.
 * LoadTable fills the bone and animation lists and then calls OnValidate, which looks up the
 * clips, drops variants without one and links the records to this skin. After that GetAnimInfo
 * serves CharacterAnim from the prepared table. The skeleton data must be set on the animation
 * component before the table is loaded, since clips are resolved at that moment.
 */
#include "battle/characters/CharacterSkin.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"

#include <nlohmann/json.hpp>

// Gives the names SpineData::Validate gathered; the list is empty until that has run.
std::vector<std::string> SkinDataModule::GetBoneNames() const {
    return _root ? _root->spineData.AllBones : std::vector<std::string>{};
}

// The insert reports whether the key is new, so a lookup repeated during play logs one line.
void CharacterSkin::LogOnce(const std::string& key, const std::string& line) {
    if (logged_.insert(key).second)
        engine::Debug::LogError(line);
}

// The first entry with the id ends the search: if it has no variants the result is null at once,
// with no line logged here.
AnimInfo* CharacterSkin::GetAnimInfo(AnimID id) {
    for (AnimInfo& info : animInfos)
        if (info.id == id)
            return info.animDatas.empty() ? nullptr : &info;
    LogOnce("anim " + ToString(id), "Miss anim " + ToString(id) + " in " + characterName);
    return nullptr;
}

bool CharacterSkin::SetSkin(std::string_view skinName) {
    engine::SkeletonAnimation* figure = anim.get();
    if (!figure || !figure->valid())
        return false;
    skeleton = &figure->skeleton();
    auto named = skeleton->data().FindSkin(skinName);
    if (!named) {
        LogOnce("skin " + std::string(skinName),
                "Skin " + std::string(skinName) + " is not in the skeleton of " + characterName);
        return false;
    }
    // A fresh skin wraps the named one, so the skeleton data's own skin is not modified and
    // nothing of the former outfit is carried over.
    customSkin = std::make_shared<engine::skeletal::Skin>("Hello");
    customSkin->AddSkin(*named);
    skeleton->SetSkin(customSkin);
    // Slots go back to their setup so that attachments left from the former skin do not linger.
    skeleton->SetSlotsToSetupPose();
    wearing_ = std::string(skinName);
    return true;
}

// Car skins are named by path: "car_1" and "broken" give "car_1/broken".
bool CharacterSkin::CarSetSkin(std::string_view carName, std::string_view phase) {
    return SetSkin(std::string(carName) + "/" + std::string(phase));
}

BoneData* CharacterSkin::GetBoneData(BoneID id) {
    for (BoneData& b : spineData.boneDatas)
        if (b.id == id)
            return &b;
    return nullptr;
}

// Order matters: the name is defaulted before the log lines use it, and dataAsset is set before
// Validate reads bones and skins from it. Without skeleton data all variants are dropped, and a
// later run cannot bring them back unless the table is loaded again.
void CharacterSkin::OnValidate() {
    if (!anim)
        anim = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (anim)
        anim->startingLoop = false;
    if (characterName.empty())
        characterName = ToString(id);
    spineData.skeAnim = anim;
    spineData.dataAsset = anim ? anim->skeletonData() : nullptr;
    spineData.Validate(*this);
    for (AnimInfo& info : animInfos) {
        info.root(this);
        std::erase_if(info.animDatas, [&](AnimData& data) {
            data.anim = spineData.dataAsset ? spineData.dataAsset->FindAnimation(data.animName) : nullptr;
            if (!data.anim)
                LogOnce("clip " + data.animName, "Miss anim " + ToString(info.id) + " in " + characterName +
                                                     ": no clip " + data.animName);
            return data.anim == nullptr;
        });
        for (AnimData& data : info.animDatas) {
            data.root(this);
            // The copies take the current values, so these must still be the authored ones;
            // timeScale(1.f) comes after both copies.
            data.animEventNormal = data.animEvent;
            for (AnimEffect& e : data.effects) {
                e.root(this);
                e.delayNormal = e.delay;
            }
            data.id = info.id;
            data.timeScale(1.f);
        }
    }
    // Takes the picture of the first slot, in slot order, whose default-skin attachment has one.
    spineData.skeletonMaterial.clear();
    if (spineData.dataAsset)
        if (const auto* fallback = spineData.dataAsset->defaultSkin())
            for (const auto& slot : spineData.dataAsset->slots)
                if (const auto* a = fallback->GetAttachment(slot.index, slot.attachment);
                    a && !a->sprite.empty()) {
                    spineData.skeletonMaterial = a->sprite;
                    break;
                }
}

// Keys read with at() are required and throw when missing; those read with value() fall back to a
// default. A type that cannot be converted throws in both cases. A failure midway returns false
// without OnValidate, leaving the entries read so far unresolved.
bool CharacterSkin::LoadTable(const nlohmann::json& table) {
    try {
        if (!table.is_object())
            throw std::runtime_error("the figure file is not an object");
        if (table.contains("characterName"))
            characterName = table.at("characterName").get<std::string>();
        description = table.value("description", std::string());
        spineData.boneDatas.clear();
        for (const auto& b : table.value("boneDatas", nlohmann::json::array())) {
            BoneData bone;
            auto boneId = ParseBoneID(b.at("id").get<std::string>());
            if (!boneId)
                throw std::runtime_error("unknown bone id " + b.at("id").get<std::string>());
            bone.id = *boneId;
            bone.name = b.at("name").get<std::string>();
            spineData.boneDatas.push_back(std::move(bone));
        }
        animInfos.clear();
        for (const auto& i : table.value("animInfos", nlohmann::json::array())) {
            AnimInfo info;
            auto animId = ParseAnimID(i.at("id").get<std::string>());
            if (!animId)
                throw std::runtime_error("unknown animation id " + i.at("id").get<std::string>());
            info.id = *animId;
            for (const auto& d : i.value("animDatas", nlohmann::json::array())) {
                AnimData data;
                data.animName = d.at("anim").get<std::string>();
                data.animEvent = d.value("animEvent", 0.f);
                for (const auto& e : d.value("effects", nlohmann::json::array())) {
                    AnimEffect effect;
                    effect.followBone = e.value("followBone", false);
                    effect.bone = e.value("bone", std::string());
                    effect.delay = e.value("delay", 0.f);
                    effect.fxItems = e.value("fxItems", std::vector<std::string>());
                    effect.sounds = e.value("sounds", std::vector<std::string>());
                    data.effects.push_back(std::move(effect));
                }
                info.animDatas.push_back(std::move(data));
            }
            animInfos.push_back(std::move(info));
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError("Figure " + gameObject().name() + ": " + e.what());
        return false;
    }
    OnValidate();
    return true;
}

std::string CharacterSkin::DumpInfo() const {
    return "figure " + characterName + (wearing_.empty() ? "" : " skin " + wearing_);
}
