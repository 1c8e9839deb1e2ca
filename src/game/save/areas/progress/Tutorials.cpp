/*
 * Records executed tutorial triggers as texts made of the trigger's id, a dash and its type's
 * name. Marking, checking and resetting all build the text with `MakeSaveKey`, so changing that
 * format or renaming a type orphans the stored entries.
 */
#include "game/save/areas/progress/Tutorials.h"

#include <fmt/format.h>

#include "game/save/record/StoredFields.h"

namespace quillmoor::save {

Tutorials::Tutorials(Shared<ZRSlot> record, const Json& jsonDict) : SaveArea(std::move(record)) {
  StoredFields(jsonDict["tutorials"])
      .Read("executedTutorialTriggers", slot->tutorials.executedTutorialTriggers);
}

std::string Tutorials::MakeSaveKey(std::string_view triggerId, TriggerType triggerType) {
  return fmt::format("{0}-{1}", triggerId, EnumName(triggerType));
}

bool Tutorials::DecomposeSavekey(std::string_view saveKey, std::string& triggerId,
                                 TriggerType& triggerType) {
  triggerId.clear();
  triggerType = TriggerType::Generic;
  // Splits at the last dash because ids may contain dashes: "intro-2-LevelId" gives "intro-2" and
  // `LevelId`.
  const std::size_t dash = saveKey.rfind('-');
  if (dash == std::string_view::npos || dash + 1 == saveKey.size()) return false;
  triggerId = saveKey.substr(0, dash);
  const auto type = ParseEnum<TriggerType>(saveKey.substr(dash + 1));
  // An unknown type name yields false with `Generic`, but the id is already filled in.
  triggerType = type.value_or(triggerType);
  return type.has_value();
}

bool Tutorials::HasExecutedTrigger(std::string_view triggerId, TriggerType triggerType) const {
  return Holds(GetExecutedTutorialTriggers(), MakeSaveKey(triggerId, triggerType));
}

void Tutorials::MarkTriggerExecuted(std::string_view triggerId, TriggerType triggerType) {
  AddUnique(slot->tutorials.executedTutorialTriggers, MakeSaveKey(triggerId, triggerType));
}

void Tutorials::ResetExecutedTutorial(std::string_view triggerId, TriggerType triggerType) {
  std::erase(slot->tutorials.executedTutorialTriggers, MakeSaveKey(triggerId, triggerType));
}

}  // namespace quillmoor::save
