/*
 * Plays the scene in which a level's coins are added to the piggy bank. The controller loads the
 * inner window, gives it the last displayed and the current totals with their stages, and passes
 * it to the outer window as a parameter. Once that window is shown, the inner window fires one of
 * three animator triggers, and the clips then call back to start the count and to move on. The end
 * of the inner flow reaches the outer window's ExitButton through OnCompleteExit, and the
 * controller destroys the inner window as the outer one begins to hide.
 */
#include "game/store/piggybank/PiggyBankCollectCoins.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/common/components/RenderComponents.h"
#include "game/store/piggybank/PiggyBankPayerTier.h"
#include "game/store/piggybank/PiggyBankPopup.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "game/ui/hud/widgets/Counter.h"
#include "game/ui/screens/ScreenOperations.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(PiggyBankMatch3CoinsCollectPopupInner) {
  ENGINE_FIELDS(_fullContentLocKey, _coinCounterText, _counter, _coinCounterDuration,
                _animationFirstFrameSetup, _collectionFlowAnimator, _playFillUpFlowTrigger,
                _playIsFullFlowTrigger, _playSwitchStateTrigger, _playBezierAnimationFlowCompleted,
                _previousStageComponentsViewConfigurator, _currentStageComponentsViewConfigurator,
                _piggyBankFillUpAudio, _piggyBankFullAudio);
  ENGINE_METHODS(StartCountingUp, AttemptToMoveToNextStage, OnReadyForExit);
}
ENGINE_DESCRIBE(PiggyBankMatch3CoinsCollectPopup) { ENGINE_FIELDS(_forwardPosition); }

namespace {

PiggyBankCompletionStage StageOf(const Shared<PiggyBankStageConfig>& config) {
  // A total below the first stage has no config and reads as NotEnough, so moving from no config
  // to a NotEnough one does not count as a change of stage.
  return config ? config->piggyBankCompletionStage : PiggyBankCompletionStage::NotEnough;
}

}  // namespace

bool PiggyBankMatch3CoinsCollectPopupInner::IsCurrentFull() const {
  return PiggyBankAuxiliary::IsFull(StageOf(_piggyBankCompletionStage));
}

void PiggyBankMatch3CoinsCollectPopupInner::Setup(
    int lastCoinCount, int currentCoinCount,
    Shared<PiggyBankStageConfig> piggyBankLastCompletionStage,
    Shared<PiggyBankStageConfig> piggyBankCompletionStage) {
  _lastCoinCount = lastCoinCount;
  _currentCoinCount = currentCoinCount;
  _piggyBankLastCompletionStage = piggyBankLastCompletionStage;
  _piggyBankCompletionStage = piggyBankCompletionStage;
  // StartCountingUp accepts only this state, so a fresh Setup is what allows another count.
  _counterAnimationState = CollectionAnimationState::NotPlaying;
  if (piggyBankLastCompletionStage &&
      !PiggyBankAuxiliary::IsFull(piggyBankLastCompletionStage->piggyBankCompletionStage)) {
    if (_counter) _counter->SetAndInit(lastCoinCount);
  } else if (_coinCounterText) {
    _coinCounterText->SetText(Localized(_fullContentLocKey));
  }
  if (_previousStageComponentsViewConfigurator)
    _previousStageComponentsViewConfigurator->Setup(piggyBankLastCompletionStage);
  if (_currentStageComponentsViewConfigurator)
    _currentStageComponentsViewConfigurator->Setup(piggyBankCompletionStage);
  if (_animationFirstFrameSetup) _animationFirstFrameSetup->ForceToFirstFrame();
}

void PiggyBankMatch3CoinsCollectPopupInner::ExecuteCollectionFlow() {
  if (!_collectionFlowAnimator) return;
  // Compares stages, not coins. With Full at 100, going from 80 to 100 plays the switch, from 100
  // to 100 the full flow, and from 60 to 80 within one stage the fill-up.
  if (StageOf(_piggyBankCompletionStage) != StageOf(_piggyBankLastCompletionStage)) {
    _collectionFlowAnimator->SetTrigger(_playSwitchStateTrigger);
  } else if (IsCurrentFull()) {
    // A bank that was already full has nothing to count. Finishing the count by hand puts the
    // state at Finished, so a later StartCountingUp from a clip does nothing.
    OnCounterAnimationComplete(_counter);
    _collectionFlowAnimator->SetTrigger(_playIsFullFlowTrigger);
    if (!_piggyBankFullAudio.empty()) AudioManager::Play(_piggyBankFullAudio);
  } else {
    _collectionFlowAnimator->SetTrigger(_playFillUpFlowTrigger);
    if (!_piggyBankFillUpAudio.empty()) AudioManager::Play(_piggyBankFillUpAudio);
  }
}

void PiggyBankMatch3CoinsCollectPopupInner::StartCountingUp() {
  if (_counterAnimationState != CollectionAnimationState::NotPlaying) return;
  _counterAnimationState = CollectionAnimationState::Playing;
  // With no counter the count is finished at once; otherwise the flow would wait for a completion
  // that nobody raises.
  if (!_counter) return OnCounterAnimationComplete(nullptr);
  // Subscribed before the count starts, so that a completion raised straight away, as for an
  // unchanged total, is not missed.
  _counter->OnAnimationComplete.Add(
      this, &PiggyBankMatch3CoinsCollectPopupInner::OnCounterAnimationComplete);
  _counter->SetCountTo(_currentCoinCount, _coinCounterDuration);
}

void PiggyBankMatch3CoinsCollectPopupInner::OnCounterAnimationComplete(Ref<Counter>) {
  // Uses the member and not the argument, since this is also called directly, once with a null
  // counter.
  if (_counter) _counter->OnAnimationComplete.RemoveAll(this);
  _counterAnimationState = CollectionAnimationState::Finished;
  // The number gives way to the full text only now, after the player has seen it count up.
  if (IsCurrentFull() && _coinCounterText) _coinCounterText->SetText(Localized(_fullContentLocKey));
  AttemptToMoveToNextStage();
}

void PiggyBankMatch3CoinsCollectPopupInner::AttemptToMoveToNextStage() {
  // Reached both from a clip and from the end of the count. A clip that arrives while the count is
  // still Playing is ignored, and the count's own completion then sends the trigger.
  if (_counterAnimationState != CollectionAnimationState::Finished || !_collectionFlowAnimator)
    return;
  _collectionFlowAnimator->SetTrigger(_playBezierAnimationFlowCompleted);
}

void PiggyBankMatch3CoinsCollectPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  // DisplayWindow put the inner window under this key when it opened the screen.
  _innerWindow = Parameter(INNER_WINDOW).As<Ref<PiggyBankMatch3CoinsCollectPopupInner>>();
  if (!_innerWindow) return;
  _innerWindow->transform->SetParent(transform, false);
  _innerWindow->transform->SetLocalScale(Vec3(1));
  _innerWindow->transform->SetLocalPosition(Vec3(0, 0, _forwardPosition));
  _innerWindow->OnCompleteExit.Add(this, &PiggyBankMatch3CoinsCollectPopup::ExitButton);
}

void PiggyBankMatch3CoinsCollectPopup::WindowPreHide(Ref<Window> window, bool forward) {
  Base::WindowPreHide(window, forward);
  // Dropped before the inner window goes, because DisplayWindow destroys it as soon as the hide
  // begins.
  if (_innerWindow) _innerWindow->OnCompleteExit.RemoveAll(this);
}

Task<> PiggyBankMatch3CollectCoinsController::DisplayWindow() {
  // Keeps the controller alive across the awaits below, even if the caller lets go of it.
  const Shared<PiggyBankMatch3CollectCoinsController> self = SharedFrom(this);
  const auto service = _piggyBankService;
  const auto tiers = service->GetTierController();
  const int current = service->GetCoinsTotal();
  const int last = service->GetLastDisplayedCoinTotal();
  const auto stageOf = [&](int coins) {
    const auto stage = tiers->GetPiggyBankStageConfigFor(coins);
    return stage ? stage->stageConfig : nullptr;
  };
  const Ref<SceneObject> instance =
      co_await service->GetServiceConfig()
          ->piggyBankCollectMatch3InnerWindowAssetReference.InstantiateAsync();
  if (!instance) co_return;
  const auto inner = instance->GetComponent<PiggyBankMatch3CoinsCollectPopupInner>();
  if (!inner) {
    Destroy(instance);
    co_return;
  }
  // Kept inactive while the outer window opens, so that nothing of the flow shows early; it is
  // activated after OnShown, just ahead of the trigger.
  instance->SetActive(false);
  inner->Setup(last, current, stageOf(last), stageOf(current));
  const OpenScreenAsyncOperation open(
      PIGGY_BANK_MATCH_3_COLLECTION_VIEW, OpenScreenAsyncOperation::AwaitConfiguration::OnShown,
      WindowViewConfiguration::With({{PiggyBankMatch3CoinsCollectPopup::INNER_WINDOW, inner}}));
  _piggyBankMatch3CoinsCollectWindow = co_await open.AsTask();
  // The instance may have been destroyed while the screen was opening, so it is tested again after
  // each wait.
  if (!instance) co_return;
  instance->SetActive(true);
  inner->ExecuteCollectionFlow();
  co_await CloseScreenAsyncOperation(_piggyBankMatch3CoinsCollectWindow,
                                     CloseScreenAsyncOperation::AwaitConfiguration::OnPreHide);
  if (instance) {
    instance->SetActive(false);
    Destroy(instance);
  }
  _piggyBankMatch3CoinsCollectWindow = nullptr;
}

}  // namespace quillmoor
