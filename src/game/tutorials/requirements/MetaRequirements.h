#pragma once

#include "game/meta/decoration/redeco/RedecoStates.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/startup/assets/AssetReferences.h"
#include "game/tutorials/requirements/Requirements.h"

namespace quillmoor {

/// Met when re-decoration reaches a state of that kind.
class ActivateRedecoTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(ActivateRedecoTutorialRequirementData, TutorialRequirementData)

 public:
  RedecoStateType targetRedecoState = RedecoStateType::RedecoIdle;
};

class WaitForVastmarkEstateToDownloadRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(WaitForVastmarkEstateToDownloadRequirementData, TutorialRequirementData)
};

class CinematicStartedTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(CinematicStartedTutorialRequirementData, TutorialRequirementData)
};

/// Met once a won level's progress is saved.
class RoundWinTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(RoundWinTutorialRequirementData, TutorialRequirementData)
};

/// Met when the character's power-up meter is full.
class CharacterPowerUpMeterFilledRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(CharacterPowerUpMeterFilledRequirementData, TutorialRequirementData)
};

/// Met when the character's power-up animation has played out.
class FillCharacterPowerupTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(FillCharacterPowerupTutorialRequirementData, TutorialRequirementData)
};

/// Met when the player accepts a choice in the decoration choice window.
class ConfirmDecoChoiceTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(ConfirmDecoChoiceTutorialRequirementData, TutorialRequirementData)
};

/// Met when an active quest of that data reaches the status; at once when no such quest is active.
class QuestStatusChangedTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(QuestStatusChangedTutorialRequirementData, TutorialRequirementData)

 public:
  AssetReferenceQuestData questData;
  QuestStatus questStatus = QuestStatus::Intro;
};

QUILLMOOR_ONE_EVENT_REQUIREMENT(CharacterPowerUpMeterFilledRequirementController)
QUILLMOOR_ONE_EVENT_REQUIREMENT(FillCharacterPowerupTutorialRequirementController)
QUILLMOOR_ONE_EVENT_REQUIREMENT(ConfirmDecoChoiceTutorialRequirementController)

/// Holds the quest's data while it waits.
class QuestStatusChangedTutorialRequirementController
    : public OneEventTutorialRequirementController {
  ENGINE_TYPE(QuestStatusChangedTutorialRequirementController,
              OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;

 protected:
  void CleanUp() override;

 private:
  void OnQuestDataLoaded(Shared<QuestData> questData);

  AssetReferenceQuestData _reference;
  QuestStatus _target = QuestStatus::Intro;
  Shared<QuestData> _questData;
};

QUILLMOOR_ONE_EVENT_REQUIREMENT(ActivateRedecoTutorialRequirementController)
QUILLMOOR_ONE_EVENT_REQUIREMENT(WaitForVastmarkEstateToDownloadRequirementController)

class CinematicStartedTutorialRequirementController : public OneEventTutorialRequirementController {
  ENGINE_TYPE(CinematicStartedTutorialRequirementController, OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;

 private:
  void Check();
  Routine WaitForCinematic();

  bool _waiting = false;
};

QUILLMOOR_ONE_EVENT_REQUIREMENT(RoundWinTutorialRequirementController)

}  // namespace quillmoor
