/*
 * Refreshes the cell's lock from the gate once profile data exists.
 */
#include "home/modes/CellSelectMode.h"

#include "home/modes/ModeGate.h"

#include "profile/User.h"

void CellSelectMode::SetData() {
    if (imgLock && User::Instance().userData)
        imgLock->SetActive(ModeGate::ShowsLock(mode.nameMode));
}
