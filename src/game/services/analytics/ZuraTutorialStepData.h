#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

/// One tutorial step, as analytics knows it: its id, the moment that reports it, and the tutorial
/// it belongs to.
class ZuraTutorialStepData : public Asset {
  ENGINE_TYPE(ZuraTutorialStepData, Asset)

 public:
  enum class EventType { Generic, RoundStart, RoundEnd, DialogueStart, DialogueEnd };
  enum class TutorialType { FTUE, TravelQuestFTUE, ExtenderFTUE, Redeco, VastmarkEstateFTUE };

  std::string zuraId;
  EventType eventType = EventType::Generic;
  int levelNumber = 0;     ///< Of round steps.
  std::string dialogueId;  ///< The quest's uid, of dialogue steps.
  TutorialType tutorialType = TutorialType::FTUE;
  bool sendToFirebase = false;
  std::string ftueVersion;  ///< Empty: the service's own.

  static std::string GetZuraTutorialTypeId(TutorialType type);
};

}  // namespace quillmoor
