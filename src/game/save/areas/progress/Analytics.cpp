/*
 * Restores the analytics section of a save, sharing its JSON with the level-flow base class, and
 * stores tutorial steps by type.
 */
#include "game/save/areas/progress/Analytics.h"

#include "engine/text/Strings.h"
#include "game/save/record/StoredFields.h"

namespace quillmoor::save {

// SaveArea must be built first, because the second base is given a part of its slot.
Analytics::Analytics(Shared<ZRSlot> record, const Json& jsonDict)
    : SaveArea(std::move(record)),
      LevelFlowCounters(Member(slot, slot->analytics), jsonDict["analytics"]) {
  const StoredFields stored(jsonDict["analytics"]);
  for (const auto& [key, attempts] : stored.Members("levelAttempts")) {
    // JSON keys are text; one that is not a whole number is skipped.
    if (const auto level = strings::TryParseInt(key))
      slot->analytics.levelAttempts[*level] = attempts.IntOr();
  }
  for (const auto& [type, step] : stored.Members("maxTutorialStepsLogged")) {
    slot->analytics.maxTutorialStepsLogged[type] = step.IntOr();
  }
}

int Analytics::GetMaxTutorialStepLogged(ZuraTutorialStepData::TutorialType tutorialType) const {
  // Keyed by the enum's name, so renaming a type would lose its stored step.
  return slot->analytics.maxTutorialStepsLogged.GetOr(EnumName(tutorialType));
}

void Analytics::SetMaxTutorialStepLogged(ZuraTutorialStepData::TutorialType tutorialType,
                                         int step) {
  slot->analytics.maxTutorialStepsLogged[EnumName(tutorialType)] = step;
}

}  // namespace quillmoor::save
