#pragma once

#include "battle/bullets/BulletBase.h"

#include "profile/records/TypeBot.h"

// The bots' and the drone's bullet: a bot gives it its hero's damage and critical roll before the
// launch; the drone launches it as it is, with the template's damage.
class BulletBot : public BulletBase {
public:
    // The hero equipped in that bot slot; the player slot changes nothing.
    void SetDamage(TypeBot slot);
};
