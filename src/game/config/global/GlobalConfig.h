#pragma once

#include "game/Game.h"

namespace quillmoor {

class LevelModifiersWrapper;

/// The settings that can be changed remotely for every player.
class GlobalConfig : public Object {
  ENGINE_TYPE(GlobalConfig, Object)

 public:
  bool sunsetPopupEnabled = false;
  Shared<LevelModifiersWrapper> levelModifiers;
  int maxLevels = 1000;  ///< How many levels of the main map are released.
  /// Releases them by a schedule instead.
  bool enableAutomaticWorldUnlock = false;
};

}  // namespace quillmoor
