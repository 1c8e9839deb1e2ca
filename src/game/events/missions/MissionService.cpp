#include "game/events/missions/MissionService.h"

namespace quillmoor {

MissionService::MissionService(Shared<save::MissionSaveData> /*missionSaveData*/,
                               Shared<ZuraService> /*analytics*/) {
  NotBuiltYet("events");
}

}  // namespace quillmoor
