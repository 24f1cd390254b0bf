/*
 * Keeps one piece row's owned count and shows the shortage mark when it falls below the need;
 * SetUp compares the stored count, so ReadAmount has to run before it.
 */
#include "home/workshop/PieceGun.h"

#include "profile/User.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

void PieceGun::OnEnable() {
    ReadAmount();
}

void PieceGun::ReadAmount() {
    amount = User::Instance().Item(IDManhSung);
}

void PieceGun::SetUp(std::int32_t needed) {
    if (notEnought)
        notEnought->gameObject().SetActive(amount < needed);
}

std::string PieceGun::DumpInfo() const {
    return "piece=" + ToString(IDManhSung) + " owned=" + std::to_string(amount);
}
