#pragma once

#include "game/meta/decoration/redeco/RedecoStates.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/startup/assets/AssetReferences.h"
#include "game/tutorials/requirements/Requirements.h"

namespace quillmoor {

class CharacterSystem;
class EndingGameState;
class InGameCharacterAnimator;
class MetaGameDecoChoiceViewConfigurator;
class Quest;
class RedecoManager;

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

 protected:
  void StopListening() override;

 private:
  void OnMeterFull() { Meet(); }

  Ref<CharacterSystem> _characterSystem;
};

class FillCharacterPowerupTutorialRequirementController
    : public OneEventTutorialRequirementController {
  ENGINE_TYPE(FillCharacterPowerupTutorialRequirementController,
              OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;

 protected:
  void StopListening() override;

 private:
  void OnAnimationComplete() { Meet(); }

  Ref<InGameCharacterAnimator> _animator;
};

class ConfirmDecoChoiceTutorialRequirementController
    : public OneEventTutorialRequirementController {
  ENGINE_TYPE(ConfirmDecoChoiceTutorialRequirementController, OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;

 protected:
  void StopListening() override;

 private:
  void OnAccepted() { Meet(); }

  Ref<MetaGameDecoChoiceViewConfigurator> _configurator;
};

class QuestStatusChangedTutorialRequirementController
    : public OneEventTutorialRequirementController {
  ENGINE_TYPE(QuestStatusChangedTutorialRequirementController,
              OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;

 protected:
  void StopListening() override;
  void CleanUp() override;

 private:
  void OnQuestDataLoaded(Shared<QuestData> questData);
  void OnStatusChanged(QuestStatus status);

  AssetReferenceQuestData _reference;
  QuestStatus _target = QuestStatus::Intro;
  Shared<QuestData> _questData;
  Shared<Quest> _quest;
};

class ActivateRedecoTutorialRequirementController : public OneEventTutorialRequirementController {
  ENGINE_TYPE(ActivateRedecoTutorialRequirementController, OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;

 protected:
  void StopListening() override;

 private:
  void OnStateChanged(Shared<RedecoState> state);

  Ref<RedecoManager> _redecoManager;
  RedecoStateType _target = RedecoStateType::RedecoIdle;
};

class WaitForVastmarkEstateToDownloadRequirementController
    : public OneEventTutorialRequirementController {
  ENGINE_TYPE(WaitForVastmarkEstateToDownloadRequirementController,
              OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;

 protected:
  void StopListening() override;

 private:
  void OnFinishLoading(MetaDecoService::InitializationStatus status);

  Shared<MetaDecoService> _decorations;
};

class CinematicStartedTutorialRequirementController : public OneEventTutorialRequirementController {
  ENGINE_TYPE(CinematicStartedTutorialRequirementController, OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;

 protected:
  void StopListening() override;

 private:
  void Check();
  Routine WaitForCinematic();

  bool _waiting = false;
};

class RoundWinTutorialRequirementController : public OneEventTutorialRequirementController {
  ENGINE_TYPE(RoundWinTutorialRequirementController, OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;

 protected:
  void StopListening() override;

 private:
  void OnSaved() { Meet(); }

  Shared<EndingGameState> _ending;
};

}  // namespace quillmoor
