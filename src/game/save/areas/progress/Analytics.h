#pragma once

#include "game/Game.h"
#include "game/save/areas/progress/LevelFlowCounters.h"
#include "game/services/analytics/ZuraTutorialStepData.h"

namespace quillmoor::save {

/// The bookkeeping of the game's analytics: above all, which tutorial steps have been reported.
class Analytics : SaveArea, public LevelFlowCounters {
 public:
  Analytics(Shared<ZRSlot> record, const Json& jsonDict);

  int GetMaxTutorialStepLogged(ZuraTutorialStepData::TutorialType tutorialType) const;
  void SetMaxTutorialStepLogged(ZuraTutorialStepData::TutorialType tutorialType, int step);
};

}  // namespace quillmoor::save
