/*
 * Fills one prize item from a reward and carries it through entrance, flight and removal. Init
 * must come first, since FlyToHUD and UpdateUi read the reward it stores. FlyToHUD loads the
 * flight and passes it to SendToHUD, whose callbacks raise the two hit events; without a flight
 * the same events are raised directly. OnLanded then destroys the item, so a listener must not
 * keep using it.
 */
#include "game/economy/prizes/GrantRewardPopupPrize.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/economy/flights/HudPrizeAnimation.h"
#include "game/economy/rewards/RewardData.h"
#include "game/ui/hud/widgets/Counter.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

ENGINE_DESCRIBE(GrantRewardPopupPrize) {
  type.Requires<CanvasGroup>();
  ENGINE_FIELDS(_prizeImage, _counterObject, _idleFxObject, _counter, _animator,
                _keepCounterForSingleItems, _counterAnimateTime);
  ENGINE_METHODS(ShowComplete, HideComplete);
}

void GrantRewardPopupPrize::Init(Shared<RewardData> reward) {
  _rewardData = reward;
  const int quantity = reward->GetRewardCount();
  // The function holds the reward itself, so the counter can still format amounts while it runs
  // down to 0 in SendToHUD.
  _counter->formatStringFunction = [reward](int amount) {
    return reward->GetFormattedQuantityString(amount);
  };
  _counter->Set(quantity);
  // With _keepCounterForSingleItems off, a quantity of 1 hides the counter and a quantity of 2
  // shows it.
  _counterObject->SetActive(_keepCounterForSingleItems || quantity > 1);
  _prizeImage->sprite = reward->rewardRendererDataConfig->rewardSpriteRef;
  sceneObject->SetActive(false);
}

void GrantRewardPopupPrize::Show(float delay) {
  // The first item of a popup gets a delay of 0 and appears within this call, without a timer.
  if (delay <= 0) return Appear();
  CallAfter(this, RealSeconds(delay), [this] { Appear(); });
}

void GrantRewardPopupPrize::Appear() {
  sceneObject->SetActive(true);
  // Starts transparent, so that activating the object does not show it at full strength before its
  // entrance plays.
  GetComponent<CanvasGroup>()->alpha = 0;
  _animator->SetBool("Show", true);
}

void GrantRewardPopupPrize::ShowOnlyIcon() {
  _counterObject->SetActive(false);
  if (_idleFxObject) _idleFxObject->SetActive(false);
  sceneObject->SetActive(true);
}

void GrantRewardPopupPrize::Hide() { _animator->SetBool("Show", false); }

Task<> GrantRewardPopupPrize::FlyToHUD(Ref<Transform> parent) {
  const AssetReference& address =
      _rewardData->rewardRendererDataConfig->rewardScreenAnimationPrefabRef;
  const Ref<SceneObject> instance = address ? co_await address.InstantiateAsync(parent) : nullptr;
  const Ref<HudPrizeAnimation> flight =
      instance ? instance->GetComponent<HudPrizeAnimation>() : nullptr;
  // The prize can be destroyed while the flight loads, for example by ClearPrizes, hence the
  // second test. When there is no flight, the two calls below stand in for its callbacks;
  // ExitPrizePopupState would otherwise wait for this prize without end.
  if (flight && !IsDestroyed()) co_return SendToHUD(flight);
  Destroy(instance);
  OnFirstHit();
  OnLanded();
}

void GrantRewardPopupPrize::SendToHUD(Ref<HudPrizeAnimation> flight) {
  _prizeImage->SetEnabled(false);
  _counter->SetCountTo(0, _counterAnimateTime);
  Hide();
  flight->OverrideParticleImage(_prizeImage->sprite);
  flight->OverrideParametersBasedOnImage(_prizeImage);
  flight->SetNumberOfItemsToSpawn(_rewardData->GetNumParticlesToCreate());
  // Both callbacks are added before the launch, so that no hit is missed.
  flight->OnAnimationFirstHit.Add(this, &Self::OnFirstHit);
  flight->OnAnimationComplete.Add(this, &Self::OnLanded);
  flight->PrepareAndLaunchAnimation(RectOf(_prizeImage));
}

void GrantRewardPopupPrize::UpdateUi() {
  TopHudController::instance()->UpdateCounter(_rewardData->GetTransactionType());
}

void GrantRewardPopupPrize::OnFirstHit() { OnBeganHittingUi(this); }

void GrantRewardPopupPrize::OnLanded() {
  OnFinishedHittingUi(this);
  Destroy(sceneObject);
}

}  // namespace quillmoor
