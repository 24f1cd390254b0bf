#pragma once

#include "support/StartedGame.h"

namespace hometest {

using HomeTest = railfort::testing::StartedGame;

} // namespace hometest
