#pragma once

#include "game/Game.h"

namespace quillmoor {

/// One tutorial step, as analytics knows it.
class ZuraTutorialStepData : public Asset {
  ENGINE_TYPE(ZuraTutorialStepData, Asset)

 public:
  enum class TutorialType { FTUE, TravelQuestFTUE, ExtenderFTUE, Redeco, VastmarkEstateFTUE };
};

}  // namespace quillmoor
