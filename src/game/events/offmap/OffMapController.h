#pragma once

#include "game/startup/boot/Singleton.h"

namespace quillmoor {

class LevelMapWindowLogic;

/// The journey's map in the level map scene: its path of level nodes and its sequences.
class OffMapController : public DesignPatterns::Singleton<OffMapController> {
  ENGINE_TYPE(OffMapController, DesignPatterns::Singleton<OffMapController>)

 public:
  /// Builds the map for the current journey.
  Task<> Initialize();
  /// What the map does as the player enters it.
  Task<> HandleOnMapEnter(Ref<LevelMapWindowLogic> windowLogic);
};

}  // namespace quillmoor
