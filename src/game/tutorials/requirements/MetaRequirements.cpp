#include "game/tutorials/requirements/MetaRequirements.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/flow/game/GameFlowStates.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/specials/character/InGameCharacterAnimator.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/decoration/redeco/RedecoManager.h"
#include "game/meta/decoration/ui/MetaGameDecoChoiceWindowLogic.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/startup/boot/Service.h"
#include "game/tutorials/core/TutorialData.h"
#include "game/tutorials/core/TutorialLookups.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {
namespace {

bool IsCinematicPlaying() {
  const auto cinematics = TutorialLookups::Cinematics();
  return cinematics && cinematics->generatedCinematic;
}

}  // namespace

ENGINE_DESCRIBE(ActivateRedecoTutorialRequirementData) {
  ENGINE_FIELDS(targetRedecoState);
  type.Attribute(kRequirementControllerMap,
                 std::string("ActivateRedecoTutorialRequirementController"));
}
ENGINE_DESCRIBE(WaitForVastmarkEstateToDownloadRequirementData) {
  type.Attribute(kRequirementControllerMap,
                 std::string("WaitForVastmarkEstateToDownloadRequirementController"));
}
ENGINE_DESCRIBE(CinematicStartedTutorialRequirementData) {
  type.Attribute(kRequirementControllerMap,
                 std::string("CinematicStartedTutorialRequirementController"));
}
ENGINE_DESCRIBE(RoundWinTutorialRequirementData) {
  type.Attribute(kRequirementControllerMap, std::string("RoundWinTutorialRequirementController"));
}
ENGINE_DESCRIBE(CharacterPowerUpMeterFilledRequirementData) {
  type.Attribute(kRequirementControllerMap,
                 std::string("CharacterPowerUpMeterFilledRequirementController"));
}
ENGINE_DESCRIBE(FillCharacterPowerupTutorialRequirementData) {
  type.Attribute(kRequirementControllerMap,
                 std::string("FillCharacterPowerupTutorialRequirementController"));
}
ENGINE_DESCRIBE(ConfirmDecoChoiceTutorialRequirementData) {
  type.Attribute(kRequirementControllerMap,
                 std::string("ConfirmDecoChoiceTutorialRequirementController"));
}
ENGINE_DESCRIBE(QuestStatusChangedTutorialRequirementData) {
  ENGINE_FIELDS(questData, questStatus);
  type.Attribute(kRequirementControllerMap,
                 std::string("QuestStatusChangedTutorialRequirementController"));
}
ENGINE_DESCRIBE(CharacterPowerUpMeterFilledRequirementController) {}
ENGINE_DESCRIBE(FillCharacterPowerupTutorialRequirementController) {}
ENGINE_DESCRIBE(ConfirmDecoChoiceTutorialRequirementController) {}
ENGINE_DESCRIBE(QuestStatusChangedTutorialRequirementController) {}
ENGINE_DESCRIBE(ActivateRedecoTutorialRequirementController) {}
ENGINE_DESCRIBE(WaitForVastmarkEstateToDownloadRequirementController) {}
ENGINE_DESCRIBE(CinematicStartedTutorialRequirementController) {}
ENGINE_DESCRIBE(RoundWinTutorialRequirementController) {}

void CharacterPowerUpMeterFilledRequirementController::StartListening(
    Shared<TutorialRequirementData>) {
  _characterSystem = CharacterSystem::Current();
  if (!_characterSystem) {
    Log::Error("A tutorial waits for a character meter with no character");
    return;
  }
  _characterSystem->OnMeterFull.Add(this,
                                    &CharacterPowerUpMeterFilledRequirementController::OnMeterFull);
}

void CharacterPowerUpMeterFilledRequirementController::StopListening() {
  if (_characterSystem) _characterSystem->OnMeterFull.RemoveAll(this);
}

void FillCharacterPowerupTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData>) {
  const auto characters = CharacterSystem::Current();
  _animator = characters ? characters->characterAnimator : nullptr;
  if (!_animator) {
    Log::Error("A tutorial waits for a character that is not shown");
    return;
  }
  _animator->PowerUpAnimationComplete.Add(
      this, &FillCharacterPowerupTutorialRequirementController::OnAnimationComplete);
}

void FillCharacterPowerupTutorialRequirementController::StopListening() {
  if (_animator) _animator->PowerUpAnimationComplete.RemoveAll(this);
}

void ConfirmDecoChoiceTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData>) {
  _configurator = TutorialLookups::DecoChoiceWindow(_systemData);
  if (!_configurator) {
    Log::Error("A tutorial waits for a decoration choice but \"{}\" is not open",
               _systemData ? _systemData->metaDecoWindowName() : "");
    return;
  }
  _configurator->OnAcceptanceCallback.Add(
      this, &ConfirmDecoChoiceTutorialRequirementController::OnAccepted);
}

void ConfirmDecoChoiceTutorialRequirementController::StopListening() {
  if (_configurator) _configurator->OnAcceptanceCallback.RemoveAll(this);
}

void QuestStatusChangedTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<QuestStatusChangedTutorialRequirementData>();
  if (!own || !own->questData) {
    Log::Error("A tutorial waits for a quest status but names no quest");
    return Meet();
  }
  _reference = own->questData;
  _target = own->questStatus;
  _reference.LoadAssetAsync().Then(
      this, [this](Shared<QuestData> loaded) { OnQuestDataLoaded(std::move(loaded)); });
}

void QuestStatusChangedTutorialRequirementController::OnQuestDataLoaded(
    Shared<QuestData> questData) {
  _questData = std::move(questData);
  if (!_questData) {
    Log::Error("A tutorial waits for the quest \"{}\", which does not load", _reference.address);
    return Meet();
  }
  _quest = TutorialLookups::ActiveQuest(_questData->uid());
  if (!_quest) return Meet();
  _quest->StatusChanged.Add(this,
                            &QuestStatusChangedTutorialRequirementController::OnStatusChanged);
}

void QuestStatusChangedTutorialRequirementController::OnStatusChanged(QuestStatus status) {
  if (status == _target) Meet();
}

void QuestStatusChangedTutorialRequirementController::StopListening() {
  if (_quest) _quest->StatusChanged.RemoveAll(this);
}

void QuestStatusChangedTutorialRequirementController::CleanUp() {
  StopListening();
  if (_questData) {
    _reference.ReleaseAsset();
    _questData = nullptr;
  }
}

void ActivateRedecoTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData> data) {
  const auto own = data.As<ActivateRedecoTutorialRequirementData>();
  if (own) _target = own->targetRedecoState;
  const auto service = Service::Get<MetaGameService>();
  _redecoManager = service ? service->GetController<RedecoManager>() : nullptr;
  if (!_redecoManager) return;
  const auto state = _redecoManager->GetCurrentState();
  if (state && state->redecoStateType() == _target) return Meet();
  _redecoManager->OnRedecoStateChanged.Add(
      this, &ActivateRedecoTutorialRequirementController::OnStateChanged);
}

void ActivateRedecoTutorialRequirementController::OnStateChanged(Shared<RedecoState> state) {
  if (state && state->redecoStateType() == _target) Meet();
}

void ActivateRedecoTutorialRequirementController::StopListening() {
  if (_redecoManager) _redecoManager->OnRedecoStateChanged.RemoveAll(this);
}

void WaitForVastmarkEstateToDownloadRequirementController::StartListening(
    Shared<TutorialRequirementData>) {
  _decorations = Service::Get<MetaDecoService>();
  if (!_decorations) return;
  if (_decorations->initializationStatus() == MetaDecoService::InitializationStatus::Completed)
    return Meet();
  _decorations->OnDecoServiceFinishLoading.Add(
      this, &WaitForVastmarkEstateToDownloadRequirementController::OnFinishLoading);
}

void WaitForVastmarkEstateToDownloadRequirementController::OnFinishLoading(
    MetaDecoService::InitializationStatus status) {
  if (status == MetaDecoService::InitializationStatus::Completed) Meet();
}

void WaitForVastmarkEstateToDownloadRequirementController::StopListening() {
  if (_decorations) _decorations->OnDecoServiceFinishLoading.RemoveAll(this);
}

void CinematicStartedTutorialRequirementController::StartListening(
    Shared<TutorialRequirementData>) {
  MetaGameController::MetaGameControllerPreInitialize.Add(
      this, &CinematicStartedTutorialRequirementController::Check);
  Check();
}

void CinematicStartedTutorialRequirementController::Check() {
  if (!TutorialLookups::MetaGame()) return;
  if (IsCinematicPlaying()) return Meet();
  if (!std::exchange(_waiting, true)) StartRoutine(WaitForCinematic());
}

Routine CinematicStartedTutorialRequirementController::WaitForCinematic() {
  while (!IsCinematicPlaying()) co_await NextFrame();
  Meet();
}

void CinematicStartedTutorialRequirementController::StopListening() {
  MetaGameController::MetaGameControllerPreInitialize.RemoveAll(this);
}

void RoundWinTutorialRequirementController::StartListening(Shared<TutorialRequirementData>) {
  const auto logic = ZRGame::IsInstanceValid() ? ZRGame::Instance()->Logic : nullptr;
  _ending = logic ? logic->endingGameState : nullptr;
  if (_ending)
    _ending->OnGameProgressSaved.Add(this, &RoundWinTutorialRequirementController::OnSaved);
}

void RoundWinTutorialRequirementController::StopListening() {
  if (_ending) _ending->OnGameProgressSaved.RemoveAll(this);
}

}  // namespace quillmoor
