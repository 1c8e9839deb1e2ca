#pragma once

#include "game/Game.h"

namespace quillmoor {

class ZuraTutorialStepData;

/// The game's analytics: one operation for each game event.
class ZuraService : public Object {
 public:
  void SendMainMenuLoadingCompleteEvent() { NotBuiltYet("services"); }
  void SendAppInitEndEvent() { NotBuiltYet("services"); }
  void AppInitialized() { NotBuiltYet("services"); }
  void SendGameTutorialEvent(Shared<ZuraTutorialStepData> /*stepData*/) { NotBuiltYet("services"); }
};

}  // namespace quillmoor
