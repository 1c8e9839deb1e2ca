#pragma once

#include "game/Game.h"
#include "game/meta/world/launch/IMatch3GameMode.h"

namespace quillmoor {

class InventoryService;
class MemoryCard;

/// The main map's levels, played for lives.
class Match3GameModeDefault : public Object, public IMatch3GameMode {
 public:
  Match3GameModeDefault(Shared<MemoryCard> /*memoryCard*/,
                        Shared<InventoryService> /*inventoryService*/,
                        std::string /*alternativeMapName*/ = {}) {
    NotBuiltYet("world");
  }
};

}  // namespace quillmoor
