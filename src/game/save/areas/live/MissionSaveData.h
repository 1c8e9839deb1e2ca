#pragma once

#include "game/Game.h"
#include "game/save/areas/live/FreeFormArea.h"

namespace quillmoor::save {

/// One free-form object for each tracked mission, by the uid of the mission's configuration.
class MissionSaveData : FreeFormArea {
 public:
  MissionSaveData(const Shared<ZRSlot>& record, const Json& jsonDict)
      : FreeFormArea(record, record->missionSlot.missionData,
                     jsonDict["missionSlot"]["missionData"]) {}

  /// The mission's stored object, added when it has none.
  Json InitMissionDataStore(std::string_view missionUid) { return Init(missionUid); }
  /// The mission's stored object, or null.
  Json GetMissionDataStore(std::string_view missionUid) const { return Find(missionUid); }
  void RemoveMissionDataFromStore(std::string_view missionUid) { _store.erase(missionUid); }
};

}  // namespace quillmoor::save
