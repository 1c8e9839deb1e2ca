#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The level map's scene controller.
class MapController {
 public:
  /// Whether the map's flow manager is playing one of its scripted map actions.
  static bool IsRunningMapAction() {
    NotBuiltYet("map");
    return false;
  }
};

}  // namespace quillmoor
