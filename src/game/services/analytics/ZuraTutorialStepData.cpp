/*
 * Describes the fields of a tutorial step to reflection and maps each tutorial type to the string
 * sent with its events.
 */
#include "game/services/analytics/ZuraTutorialStepData.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZuraTutorialStepData) {
  ENGINE_FIELDS(zuraId, eventType, levelNumber, dialogueId, tutorialType, sendToFirebase,
                ftueVersion);
}

std::string ZuraTutorialStepData::GetZuraTutorialTypeId(TutorialType type) {
  switch (type) {
    case TutorialType::FTUE:
      return "ftue";
    case TutorialType::TravelQuestFTUE:
      return "travel";
    case TutorialType::ExtenderFTUE:
      return "extender";
    case TutorialType::Redeco:
      return "redeco";
    case TutorialType::VastmarkEstateFTUE:
      return "vastmark_estate";
  }
  // Reached only by a value outside the enum, as the switch covers each named type.
  return "unknown";
}

}  // namespace quillmoor
