/*
 * Turns bone names from figure files into BoneID values by exact, case-sensitive match; an unknown
 * name gives nullopt, which LoadTable rejects.
 */
#include "battle/characters/BoneID.h"

std::optional<BoneID> ParseBoneID(std::string_view name) {
    if (name == "TayTrai")
        return BoneID::TayTrai;
    if (name == "TayPhai")
        return BoneID::TayPhai;
    if (name == "ChanTrai")
        return BoneID::ChanTrai;
    if (name == "ChanPhai")
        return BoneID::ChanPhai;
    if (name == "Bung")
        return BoneID::Bung;
    return std::nullopt;
}
