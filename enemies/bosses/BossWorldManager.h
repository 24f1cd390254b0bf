#pragma once

#include "framework/ManagerBase.h"

// The manager of a world boss's scene; it has nothing of its own.
class BossWorldManager final : public ManagerBase {};
