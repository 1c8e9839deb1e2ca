#include "game/save/areas/SaveArea.h"

#include <algorithm>

#include "game/startup/boot/QuillmoorConstants.h"

namespace quillmoor::save {

DateTime CleanUpCutOff() {
  return DateTime::Today().AddMonths(
      -QuillmoorConstants::EVENTS_AND_SALES_TO_ERASE_PERIOD_IN_MONTHS);
}

void AddUnique(std::vector<std::string>& ids, std::string_view id) {
  if (!Holds(ids, id)) ids.emplace_back(id);
}

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace quillmoor::save
