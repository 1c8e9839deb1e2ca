#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

/// Which tutorial steps the analytics log, and how they are named there.
class ZuraTutorialLoggingData : public Asset {
  ENGINE_TYPE(ZuraTutorialLoggingData, Asset)
};

}  // namespace quillmoor
