#pragma once

#include "game/ui/windows/window/WindowLogic.h"

namespace quillmoor {

class LevelMapSkinData;

/// The window over a journey's level map.
class LevelMapWindowLogic : public WindowLogic {
 public:
  Event<Ref<LevelMapWindowLogic>> OnLevelMapReady;

  Task<> LoadLevelMap(Shared<LevelMapSkinData> /*levelMapSkinData*/) {
    NotBuiltYet("map");
    OnLevelMapReady(this);
    return CompletedTask();
  }
};

}  // namespace quillmoor
