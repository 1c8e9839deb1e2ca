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

class CharacterPowerUpMeterFilledRequirementController
    : public OneEventTutorialRequirementController {
  ENGINE_TYPE(CharacterPowerUpMeterFilledRequirementController,
              OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;
};

class FillCharacterPowerupTutorialRequirementController
    : public OneEventTutorialRequirementController {
  ENGINE_TYPE(FillCharacterPowerupTutorialRequirementController,
              OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;
};

class ConfirmDecoChoiceTutorialRequirementController
    : public OneEventTutorialRequirementController {
  ENGINE_TYPE(ConfirmDecoChoiceTutorialRequirementController, OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;
};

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

class ActivateRedecoTutorialRequirementController : public OneEventTutorialRequirementController {
  ENGINE_TYPE(ActivateRedecoTutorialRequirementController, OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;
};

class WaitForVastmarkEstateToDownloadRequirementController
    : public OneEventTutorialRequirementController {
  ENGINE_TYPE(WaitForVastmarkEstateToDownloadRequirementController,
              OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;
};

class CinematicStartedTutorialRequirementController : public OneEventTutorialRequirementController {
  ENGINE_TYPE(CinematicStartedTutorialRequirementController, OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;

 private:
  void Check();
  Routine WaitForCinematic();

  bool _waiting = false;
};

class RoundWinTutorialRequirementController : public OneEventTutorialRequirementController {
  ENGINE_TYPE(RoundWinTutorialRequirementController, OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;
};

}  // namespace quillmoor
