#include "game/tutorials/requirements/MetaRequirements.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/flow/game/GameFlowStates.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/decoration/redeco/RedecoManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {
namespace {

Ref<MetaGameController> MetaGame() {
  const auto service = Service::Get<MetaGameService>();
  return service ? service->GetController<MetaGameController>() : nullptr;
}

bool IsCinematicPlaying() {
  const auto meta = MetaGame();
  const auto quests = meta ? meta->questManager : nullptr;
  const auto cinematics = quests ? quests->cinematicManager() : nullptr;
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
ENGINE_DESCRIBE(ActivateRedecoTutorialRequirementController) {}
ENGINE_DESCRIBE(WaitForVastmarkEstateToDownloadRequirementController) {}
ENGINE_DESCRIBE(CinematicStartedTutorialRequirementController) {}
ENGINE_DESCRIBE(RoundWinTutorialRequirementController) {}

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
  if (!MetaGame()) return;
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
