#pragma once

#include "game/Game.h"
#include "game/save/areas/SaveArea.h"

namespace quillmoor::save {

/// Which daily prize calendar runs, the day reached and when the last prize was collected.
class PrizeCalendar : SaveArea {
 public:
  PrizeCalendar(Shared<ZRSlot> record, const Json& jsonDict);

  std::string currentCalendarId() const { return slot->prizeCalendar.currentCalendarId; }
  int currentCalendarDay() const { return slot->prizeCalendar.currentCalendarDay; }
  /// In local time.
  DateTime lastPrizeCollectedData() const { return slot->prizeCalendar.lastPrizeCollectedDate; }

  void RecordPrizeCollected();
  void RecordNewCalendarStarted(std::string newCalendarId);
};

}  // namespace quillmoor::save
