/*
 * Puts the piggy bank's badge on a screen and takes it away once the bank is no longer active. The
 * controller instantiates the badge, listens to its three events and fills it with the coin total,
 * end date and stage from the service. The badge passes presses, the end of its countdown and its
 * own termination back through those events. Termination can start on either side, so both ends
 * rely on a one-way flag and on dropping subscriptions before the badge is forgotten.
 */
#include "game/store/piggybank/PiggyBankBadge.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/startup/boot/Service.h"
#include "game/store/piggybank/PiggyBankPayerTier.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "game/ui/hud/widgets/Counter.h"
#include "game/ui/hud/widgets/TimerWidget.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(PiggyBankBadge) {
  ENGINE_FIELDS(_interactionButton, _accumulatedCoinsText, _accumulatedCoinsCounter, _timerWidget,
                _fullLocKey, _internalComponents, _localizedDaysFormat);
  ENGINE_METHODS(ExecuteBadgePress);
}

void PiggyBankBadge::Initialize(int accumulatedCoins, DateTime deadline,
                                PiggyBankCompletionStage completionStage) {
  // The stage decides only what happens to the coins: Full writes a text instead of a number,
  // Enough shows the number, NotEnough hides the counter. The countdown starts in all three cases.
  switch (completionStage) {
    case PiggyBankCompletionStage::Full:
      if (_accumulatedCoinsCounter) _accumulatedCoinsCounter->sceneObject->SetActive(true);
      if (_accumulatedCoinsText) _accumulatedCoinsText->SetText(Localized(_fullLocKey));
      break;
    case PiggyBankCompletionStage::Enough:
      if (_accumulatedCoinsCounter) {
        _accumulatedCoinsCounter->sceneObject->SetActive(true);
        _accumulatedCoinsCounter->SetAndInit(accumulatedCoins);
      }
      break;
    case PiggyBankCompletionStage::NotEnough:
      if (_accumulatedCoinsCounter) _accumulatedCoinsCounter->sceneObject->SetActive(false);
      break;
  }
  StartTimer(deadline);
}

void PiggyBankBadge::StartTimer(DateTime deadline) {
  // Stopping first also drops the earlier TimerComplete subscription. Without it, Initialize
  // followed by SetTimer would leave two, and one expiry would raise OnTimerCompleted twice.
  StopTimer();
  if (!_timerWidget) return;
  _timerWidget->StartTimer(deadline);
  _timerWidget->TimerComplete.Add(this, &PiggyBankBadge::HandleTimerComplete);
}

void PiggyBankBadge::StopTimer() {
  if (!_timerWidget) return;
  _timerWidget->StopTimer();
  _timerWidget->TimerComplete.RemoveAll(this);
}

void PiggyBankBadge::Terminate() {
  // The flag is set before the event goes out, because a listener may destroy the scene object and
  // OnDestroy calls Terminate again. That second call ends here, so the event is raised once.
  if (std::exchange(_isTerminating, true)) return;
  StopTimer();
  OnBadgeBeingTerminated();
  sceneObject->SetActive(false);
}

void PiggyBankBadge::OnDestroy() {
  Terminate();
  Base::OnDestroy();
}

void PiggyBankBadge::ChangeInternalComponentsEnabledState(bool shown) {
  for (const auto& part : _internalComponents)
    if (part) part->SetActive(shown);
  if (_interactionButton) _interactionButton->interactable = shown;
  _isHidden = !shown;
  if (!_timerWidget) return;
  if (const auto service = Service::Get<PiggyBankService>()) {
    // Goes to the widget directly and not through the badge's own StartTimer, so the TimerComplete
    // subscription stays as it is while the end date is read afresh.
    _timerWidget->StartTimer(service->GetTierController()->GetEndDate());
    _timerWidget->ResumeTimer();
  }
}

PiggyBankBadgeController::PiggyBankBadgeController(Shared<PiggyBankService> piggyBankService)
    : _piggyBankService(piggyBankService) {
  // The service is dereferenced here without a test, so it must not be null at construction. Later
  // uses go through the Ref member and test it first.
  piggyBankService->OnPiggyBankPurchaseSuccess.Add(
      this, &PiggyBankBadgeController::HandlePiggyBankPurchaseSuccess);
}

PiggyBankBadgeController::~PiggyBankBadgeController() {
  if (_piggyBankService) _piggyBankService->OnPiggyBankPurchaseSuccess.RemoveAll(this);
  if (_piggyBankBadge) Unsubscribe();
}

void PiggyBankBadgeController::Unsubscribe() {
  // Dereferences the badge unchecked; callers test `_piggyBankBadge` beforehand.
  RemoveAll(this, _piggyBankBadge->OnBadgePressed, _piggyBankBadge->OnBadgeBeingTerminated,
            _piggyBankBadge->OnTimerCompleted);
}

Task<> PiggyBankBadgeController::CreateBadge(Ref<RectTransform> anchor,
                                             AssetReference piggyBankBadgeAssetReference) {
  const Shared<PiggyBankBadgeController> self = SharedFrom(this);
  // Asking again for the badge that is already up changes nothing, not even its coins or timer;
  // SetupBadge and SetTimer are there for that.
  if (_piggyBankBadge && piggyBankBadgeAssetReference == _piggyBankBadgeAssetReference) co_return;
  if (_piggyBankBadge) {
    // Unsubscribing before Terminate keeps HandleBadgeTermination from running, which would also
    // drop the purchase subscription that the next badge still needs.
    Unsubscribe();
    _piggyBankBadge->Terminate();
    _piggyBankBadge = nullptr;
  }
  _piggyBankBadgeAssetReference = piggyBankBadgeAssetReference;
  if (!piggyBankBadgeAssetReference || !_piggyBankService) co_return;
  const auto stage = _piggyBankService->GetTierController()->GetPiggyBankStage();
  // The config is copied out as a Shared before the co_await, so no raw stage pointer has to
  // survive the load.
  const Shared<PiggyBankStageConfig> stageConfig = stage ? stage->stageConfig : nullptr;
  const Ref<SceneObject> instance = co_await piggyBankBadgeAssetReference.InstantiateAsync(anchor);
  if (!instance) co_return;
  const auto badge = instance->GetComponent<PiggyBankBadge>();
  if (!badge) {
    Destroy(instance);
    co_return;
  }
  _piggyBankBadge = badge;
  badge->OnBadgePressed.Add(this, &PiggyBankBadgeController::HandleBadgePressed);
  badge->OnBadgeBeingTerminated.Add(this, &PiggyBankBadgeController::HandleBadgeTermination);
  badge->OnTimerCompleted.Add(this, &PiggyBankBadgeController::HandleTimerCompleted);
  SetupBadge(stageConfig);
}

void PiggyBankBadgeController::SetupBadge(const Shared<PiggyBankStageConfig>& targetStageConfig) {
  // Without a stage config the badge is left untouched, and its countdown is not started either.
  if (!_piggyBankBadge || !_piggyBankService || !targetStageConfig) return;
  _piggyBankBadge->Initialize(_piggyBankService->GetCoinsTotal(),
                              _piggyBankService->GetTierController()->GetEndDate(),
                              targetStageConfig->piggyBankCompletionStage);
}

void PiggyBankBadgeController::SetTimer(DateTime deadline) {
  if (_piggyBankBadge) _piggyBankBadge->StartTimer(deadline);
}

void PiggyBankBadgeController::Terminate() {
  if (_piggyBankBadge) _piggyBankBadge->Terminate();
}

void PiggyBankBadgeController::HandleBadgePressed() {
  if (_piggyBankService) _piggyBankService->DisplayPopup({});
}

void PiggyBankBadgeController::HandleTimerCompleted() {
  // The refresh comes first, so that the IsActive question in TerminateIfNecessary is asked of the
  // updated bank.
  if (_piggyBankService) _piggyBankService->RefreshPiggyBankTime();
  TerminateIfNecessary();
}

void PiggyBankBadgeController::HandlePiggyBankPurchaseSuccess(Shared<Product>) {
  TerminateIfNecessary();
}

void PiggyBankBadgeController::TerminateIfNecessary() {
  if (_piggyBankService && _piggyBankService->IsActive(true)) return;
  if (_piggyBankService) _piggyBankService->OnPiggyBankPurchaseSuccess.RemoveAll(this);
  if (!_piggyBankBadge) return;
  // HandleBadgeTermination clears the member while Terminate runs, so a local copy is needed to
  // remove whatever subscriptions are left afterwards.
  const auto badge = _piggyBankBadge;
  badge->Terminate();
  if (badge) {
    RemoveAll(this, badge->OnBadgePressed, badge->OnBadgeBeingTerminated, badge->OnTimerCompleted);
  }
}

// A badge that goes, with its screen or otherwise, frees the controller for the next one.
void PiggyBankBadgeController::HandleBadgeTermination() {
  if (_piggyBankService) _piggyBankService->OnPiggyBankPurchaseSuccess.RemoveAll(this);
  if (_piggyBankBadge && _piggyBankBadgeAssetReference) {
    // The order matters: Unsubscribe and Destroy both need the member that the next line clears.
    Unsubscribe();
    Destroy(_piggyBankBadge->sceneObject);
    _piggyBankBadge = nullptr;
    _piggyBankBadgeAssetReference = AssetReference();
  }
}

}  // namespace quillmoor
