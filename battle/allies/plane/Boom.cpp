/*
 * Wears a bomb down: one with health 25 is killed on the third call.
 */
#include "battle/allies/plane/Boom.h"

namespace {

constexpr float kWear = 10.f;

} // namespace

void Boom::BoomKill() {
    bulletHealth -= kWear;
    if (bulletHealth <= 0.f)
        Kill();
}
