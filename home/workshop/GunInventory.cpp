/*
 * Answers from the user's profile whether a gun is owned and whether its pieces suffice, looking
 * afresh on each call, so the answers can change while the gun's record does not.
 */
#include "home/workshop/GunInventory.h"

#include "profile/User.h"

#include <algorithm>

bool GunInventory::IsOwned() const {
    User& user = User::Instance();
    return std::ranges::find(user.ListUserGun(), gunID) != user.ListUserGun().end() ||
           std::ranges::find(user.ListBotGun(), gunID) != user.ListBotGun().end();
}

bool GunInventory::CaculatePiece() const {
    User& user = User::Instance();
    return std::ranges::all_of(pieceNeed,
                               [&](const PieceNeed& need) { return user.Item(need.IDPiece) >= need.amount; });
}
