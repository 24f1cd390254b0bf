#pragma once

#include "engine/core/Behaviour.h"

// Rides with a world boss; it has nothing of its own to do.
class BossWorldController final : public engine::Behaviour {};
