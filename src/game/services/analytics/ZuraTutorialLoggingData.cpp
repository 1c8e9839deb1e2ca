/*
 * Answers lookups in the measured tutorials: which step belongs to an id, a round or a dialogue,
 * and which number a step has. The searches within one tutorial share FindFirst, while the logging
 * data runs them over its tutorials and merges the results.
 */
#include "game/services/analytics/ZuraTutorialLoggingData.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZuraTutorialOrderData) { ENGINE_FIELDS(stepOrder); }
ENGINE_DESCRIBE(ZuraTutorialLoggingData) { ENGINE_FIELDS(tutorials); }

using EventType = ZuraTutorialStepData::EventType;

// Steps are compared by id, not by pointer, so a separate object with the same id is found.
int ZuraTutorialOrderData::GetStepIndex(const ZuraTutorialStepData& step) const {
  for (int index = 0; index < int(stepOrder.size()); ++index) {
    // Null slots are skipped but still take up an index: in a list of A, null, B, step B has index
    // 2.
    if (stepOrder[index] && stepOrder[index]->zuraId == step.zuraId) return index;
  }
  return -1;
}

// List order decides between several matches, and null is returned when nothing matches.
Shared<ZuraTutorialStepData> ZuraTutorialOrderData::FindFirst(
    const std::function<bool(const ZuraTutorialStepData&)>& matches) const {
  for (const Shared<ZuraTutorialStepData>& step : stepOrder) {
    if (step && matches(*step)) return step;
  }
  return nullptr;
}

Shared<ZuraTutorialStepData> ZuraTutorialOrderData::GetStepDataFromZuraId(
    const std::string& zuraId) const {
  return FindFirst([&](const auto& step) { return step.zuraId == zuraId; });
}

Shared<ZuraTutorialStepData> ZuraTutorialOrderData::GetRoundStartFtueStep(int levelNumber) const {
  return FindFirst([&](const auto& step) {
    // The level alone is not enough, because a round's start and end steps may share it.
    return step.levelNumber == levelNumber && step.eventType == EventType::RoundStart;
  });
}

Shared<ZuraTutorialStepData> ZuraTutorialOrderData::GetRoundEndFtueStep(int levelNumber) const {
  return FindFirst([&](const auto& step) {
    return step.levelNumber == levelNumber && step.eventType == EventType::RoundEnd;
  });
}

Shared<ZuraTutorialStepData> ZuraTutorialOrderData::GetDialogueStartStep(
    const std::string& dialogueId) const {
  return FindFirst([&](const auto& step) {
    return step.dialogueId == dialogueId && step.eventType == EventType::DialogueStart;
  });
}

Shared<ZuraTutorialStepData> ZuraTutorialOrderData::GetDialogueEndStep(
    const std::string& dialogueId) const {
  return FindFirst([&](const auto& step) {
    return step.dialogueId == dialogueId && step.eventType == EventType::DialogueEnd;
  });
}

std::vector<Shared<ZuraTutorialStepData>> ZuraTutorialLoggingData::GetStepsFromZuraId(
    const std::string& zuraId) const {
  std::vector<Shared<ZuraTutorialStepData>> steps;
  for (const Shared<ZuraTutorialOrderData>& tutorial : tutorials) {
    if (!tutorial) continue;
    if (auto step = tutorial->GetStepDataFromZuraId(zuraId)) steps.push_back(std::move(step));
  }
  return steps;
}

int ZuraTutorialLoggingData::GetStepNumberFromData(const ZuraTutorialStepData& step) const {
  int number = 0;
  for (const Shared<ZuraTutorialOrderData>& tutorial : tutorials) {
    if (!tutorial) continue;
    // There is no early exit, so a later tutorial overrides: index 0 in the first and 3 in the
    // second gives 4.
    if (const int index = tutorial->GetStepIndex(step); index >= 0) number = index + 1;
  }
  return number;
}

}  // namespace quillmoor
