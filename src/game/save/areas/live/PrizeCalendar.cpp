/*
 * Loads and advances the daily prize calendar in the save record. Collecting a prize moves the day
 * on by one and stamps the time; starting a new calendar sets its id and returns the day to 0, but
 * keeps the last collection date.
 */
#include "game/save/areas/live/PrizeCalendar.h"

#include "game/save/record/StoredFields.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"

namespace quillmoor::save {

PrizeCalendar::PrizeCalendar(Shared<ZRSlot> record, const Json& jsonDict)
    : SaveArea(std::move(record)) {
  const Json& stored = jsonDict["prizeCalendar"];
  PrizeCalendarSlot& calendar = slot->prizeCalendar;
  QUILLMOOR_READ_STORED(StoredFields(stored), calendar, currentCalendarId, currentCalendarDay);
  // Text that does not parse as a date becomes DateTime::MinValue().
  calendar.lastPrizeCollectedDate = DateTime::TryParse(stored["lastPrizeCollectedDate"].StringOr())
                                        .value_or(DateTime::MinValue());
}

void PrizeCalendar::RecordPrizeCollected() {
  const auto timeService = Service::Get<TimeService>();
  ++slot->prizeCalendar.currentCalendarDay;
  // Without a TimeService the system clock supplies the time.
  slot->prizeCalendar.lastPrizeCollectedDate = timeService ? timeService->Now() : DateTime::Now();
}

void PrizeCalendar::RecordNewCalendarStarted(std::string newCalendarId) {
  slot->prizeCalendar.currentCalendarId = std::move(newCalendarId);
  slot->prizeCalendar.currentCalendarDay = 0;
}

}  // namespace quillmoor::save
