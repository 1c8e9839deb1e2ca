#pragma once

#include "game/Game.h"

namespace quillmoor {

namespace save {
class MissionSaveData;
}
class ZuraService;

/// Offers the player's missions and keeps their progress in the mission save area.
class MissionService : public Object {
 public:
  /// Finds the missions that are available at once.
  MissionService(Shared<save::MissionSaveData> missionSaveData, Shared<ZuraService> analytics);
};

}  // namespace quillmoor
