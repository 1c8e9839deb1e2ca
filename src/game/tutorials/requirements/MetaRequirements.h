#pragma once

#include "game/meta/decoration/redeco/RedecoStates.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/tutorials/requirements/Requirements.h"

namespace quillmoor {

class EndingGameState;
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
