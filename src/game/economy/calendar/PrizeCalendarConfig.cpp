/*
 * Describes the calendar assets to the engine and looks up the regular calendars by position or
 * name.
 */
#include "game/economy/calendar/PrizeCalendarConfig.h"

#include "engine/reflect/Describe.h"
#include "game/economy/rewards/RewardData.h"
#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

ENGINE_DESCRIBE(PrizeCalendarTable) { ENGINE_FIELDS(_isEnabled, _zuraId, _rewards); }
ENGINE_DESCRIBE(PrizeCalendarConfig) {
  ENGINE_FIELDS(_newPlayerTableStartLevel, _normalTableStartLevel, _firstTable, _tables,
                _popupConfig);
}

// With two tables, both -1 and 2 give null.
Shared<PrizeCalendarTable> PrizeCalendarConfig::TableByIndex(int i) const {
  return i >= 0 && i < std::ssize(_tables) ? _tables[i] : nullptr;
}

// The first match wins, so names have to be unique. _firstTable is not searched; the service
// checks it separately.
Shared<PrizeCalendarTable> PrizeCalendarConfig::TableById(const std::string& id) const {
  const auto found = std::ranges::find(_tables, id, &PrizeCalendarTable::name);
  return found == _tables.end() ? nullptr : *found;
}

}  // namespace quillmoor
