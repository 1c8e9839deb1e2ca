#pragma once

#include "game/Game.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// The steps of start-up, in the order in which they are added. Among those whose dependencies have
/// run, the one added first runs next.
std::vector<Shared<InitAction>> CreateStartUpSteps();

}  // namespace quillmoor
