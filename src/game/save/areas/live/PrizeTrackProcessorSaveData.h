#pragma once

#include "engine/json/Json.h"
#include "game/Game.h"

namespace quillmoor {

/// A prize track's stored state. The table is shared with the save: changing it changes the save.
struct PrizeTrackProcessorSaveData {
  Json saveTable = Json::Object();
};

}  // namespace quillmoor
