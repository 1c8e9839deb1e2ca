/*
 * Loads and releases the art of a progression event's tiers, drives the progress widget through
 * the unlocking of a prize, and feeds the win popup's counters. The widget's Init picks one node
 * of the prize track and keeps its reward, animation prefab and bar range for the later steps.
 * AnimatePrizeUnlock then starts a chain: prize animation, flight to the icon, meter effect and
 * reward popup, whose closing announces the unlocked prize. The _unlocking flag covers that chain
 * from start to end. Init has to run before an unlock, and it takes its art from the skin as
 * loaded by then.
 */
#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardService.h"
#include "game/events/EventService.h"
#include "game/events/match3/EventCounterProgression.h"
#include "game/events/popups/EventMatch3RewardPopupProvider.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/events/progression/EventInstanceMatch3Progression.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/widgets/Counter.h"
#include "game/ui/hud/widgets/ProgressBar.h"
#include "game/ui/screens/localization/Localization.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/widgets/RootFor3DGeometry.h"

namespace quillmoor {

// The skin.

ENGINE_DESCRIBE(EventMatch3ProgressionSkinData) {
  ENGINE_FIELDS(_iconTierImageRefs, _individualIconTierImageRefs, _popupIconTierImageRefs,
                _tierAnimationPrefabRefs, _tierAnimationHitMeterEffectRef,
                _winPanelHudAnimationRef);
}

void EventMatch3ProgressionSkinData::LoadAssets() {
  EventMatch3SkinData::LoadAssets();
  const auto loadAll = [this](const std::vector<AssetReferenceQuillmoor>& references,
                              auto& holders) {
    // The list gets its full size before the first load, because a load is handed a reference to
    // its holder; growing the vector in between could move the holders and leave that reference
    // dangling.
    holders.assign(references.size(), {});
    for (std::size_t i = 0; i < references.size(); ++i)
      LoadEventSkinAsset(references[i], holders[i]);
  };
  loadAll(_iconTierImageRefs, _iconTierSpriteAssetDatas);
  loadAll(_individualIconTierImageRefs, _individualIconTierSpriteAssetDatas);
  loadAll(_popupIconTierImageRefs, _popupIconTierSpriteAssetDatas);
  loadAll(_tierAnimationPrefabRefs, _tierAnimationPrefabAssetDatas);
  LoadEventSkinAsset(_tierAnimationHitMeterEffectRef, _tierAnimationHitMeterEffectAssetData);
  LoadEventSkinAsset(_winPanelHudAnimationRef, _winPanelHudAnimationAssetData);
}

void EventMatch3ProgressionSkinData::Unload() {
  EventMatch3SkinData::Unload();
  UnloadSkinAssets();
}

// The lists are cleared after their assets are released, so a later sprite lookup finds an empty
// list and returns null, and a repeated call has nothing in them to release twice.
void EventMatch3ProgressionSkinData::UnloadSkinAssets() {
  for (auto* list : {&_iconTierSpriteAssetDatas, &_individualIconTierSpriteAssetDatas,
                     &_popupIconTierSpriteAssetDatas}) {
    for (auto& holder : *list) holder.ReleaseAsset();
    list->clear();
  }
  for (auto& holder : _tierAnimationPrefabAssetDatas) holder.ReleaseAsset();
  _tierAnimationPrefabAssetDatas.clear();
  _tierAnimationHitMeterEffectAssetData.ReleaseAsset();
  _winPanelHudAnimationAssetData.ReleaseAsset();
}

namespace {

// Clamps the index to the list, so tiers beyond the art supplied reuse the last picture. With four
// holders, index 6 gives holder 3 and index -1 gives holder 0; an empty list gives null.
template <class Holders>
auto AtOrLast(const Holders& holders, int index) -> decltype(holders.front().asset) {
  if (holders.empty()) return {};
  const std::size_t at = std::min(std::size_t(std::max(index, 0)), holders.size() - 1);
  return holders[at].asset;
}

}  // namespace

std::vector<Shared<Sprite>> EventMatch3ProgressionSkinData::iconTierSprites() const {
  std::vector<Shared<Sprite>> sprites;
  for (const auto& holder : _iconTierSpriteAssetDatas) sprites.push_back(holder.asset);
  return sprites;
}

// A holder whose asset is null still takes its place in the result, so positions keep matching the
// tier index by which Init picks a prefab.
std::vector<Ref<SceneObject>> EventMatch3ProgressionSkinData::tierAnimationPrefabs() const {
  std::vector<Ref<SceneObject>> prefabs;
  for (const auto& holder : _tierAnimationPrefabAssetDatas) prefabs.push_back(holder.asset);
  return prefabs;
}

Shared<Sprite> EventMatch3ProgressionSkinData::GetIndividualIconTierSprite(int index) const {
  return AtOrLast(_individualIconTierSpriteAssetDatas, index);
}

Shared<Sprite> EventMatch3ProgressionSkinData::GetPopupIconTierSprite(int index) const {
  return AtOrLast(_popupIconTierSpriteAssetDatas, index);
}

Shared<Sprite> EventMatch3ProgressionSkinData::GetIconTierSprite(int index) const {
  return AtOrLast(_iconTierSpriteAssetDatas, index);
}

// The widget.

ENGINE_DESCRIBE(EventMatch3ProgressionProgressWidget) {
  ENGINE_FIELDS(_currentPrizeImage, _iconImage, _progressSlider, _fakeCompletedProgressSlider);
}

void EventMatch3ProgressionProgressWidget::Init(int currentProgress, int max, DateTime deadline,
                                                bool interactable,
                                                Shared<EventInstanceMatch3> eventInstance) {
  EventMatch3ProgressWidget::Init(currentProgress, max, deadline, interactable, eventInstance);
  const auto event = eventInstance.As<EventInstanceMatch3Progression>();
  _progressionEventInstance = event;
  _prizeTrackProcessor = event ? event->prizeTrackProcessor : nullptr;
  // Without a progression event or its prize track, the widget keeps what the base Init has set up
  // and nothing more.
  if (!event || !_prizeTrackProcessor) return;
  const std::vector<Shared<PrizeTrackNode>> nodes = _prizeTrackProcessor->GetPrizeTrackNodes();
  // The processor's index may already be one tier ahead of the progress passed in. With thresholds
  // 10 and 25, index 1 and progress 8, the widget steps back to node 0 because 8 is below 10; with
  // progress 12 it stays on node 1.
  int shown = _prizeTrackProcessor->GetCurrentPrizeTrackNodeIndex();
  // Before a prize that the last win has earned, the widget shows the tier being finished.
  if (shown > 0 && shown - 1 < std::ssize(nodes) &&
      currentProgress < nodes[std::size_t(shown - 1)]->currencyToObtain)
    shown -= 1;
  _currentPrizeTrackNodeIndex = shown;
  // An index outside the track leaves no reward to give and no bar to set up; GrantShownPrize then
  // announces the unlock without a popup.
  const bool inside = shown >= 0 && shown < std::ssize(nodes);
  _rewardDataToGive = inside ? nodes[std::size_t(shown)]->rewardToGrant : nullptr;
  UpdateImages(shown, nodes);
  const auto skin = event->progressionSkinData();
  if (skin) {
    const auto prefabs = skin->tierAnimationPrefabs();
    // The prefab is not clamped to the last one as the tier sprites are: a tier without its own
    // prefab gets null, and AnimatePrizeUnlock goes straight on to the grant.
    _prizeAnimationPrefab =
        shown >= 0 && shown < std::ssize(prefabs) ? prefabs[std::size_t(shown)] : nullptr;
    _prizeAnimationHitMeterEffect = skin->tierAnimationHitMeterEffect();
  }
  // Once the track has no prizes left, the event's reward is marked as given in the save data
  // during this set-up.
  if (!_prizeTrackProcessor->ArePrizesRemaining()) {
    if (const auto events = event->saveData()) events->SetRewardGiven(event->Id(), true);
  }
  if (_progressBar && inside) {
    // The event fills the bar and returns its range, which AnimateNextValue later sets as the
    // maximum again.
    _maxValue = event->UpdateVisualProgressBar(
        _progressBar, nodes, nodes[std::size_t(shown)]->currencyToObtain, shown, currentProgress);
  }
  // Reverses the swap made at the end of the track, so a widget that is initialised again starts
  // with the live bar.
  if (_fakeCompletedProgressSlider) _fakeCompletedProgressSlider->SetActive(false);
  if (_progressSlider) _progressSlider->SetActive(true);
}

// The prize picture and the tier icon are set independently, and a missing sprite leaves the
// earlier picture in place. The event is fetched through its weak reference because the meter
// effect's delayed routine also gets here, when the event may be gone.
void EventMatch3ProgressionProgressWidget::UpdateImages(
    int prizeNodeIndex, const std::vector<Shared<PrizeTrackNode>>& prizeTrackNodes) {
  if (_currentPrizeImage && prizeNodeIndex >= 0 && prizeNodeIndex < std::ssize(prizeTrackNodes)) {
    const auto reward = prizeTrackNodes[std::size_t(prizeNodeIndex)]->rewardToGrant;
    if (reward && reward->rewardRendererDataConfig &&
        reward->rewardRendererDataConfig->meterSpriteRef)
      _currentPrizeImage->SetSprite(reward->rewardRendererDataConfig->meterSpriteRef);
  }
  const auto event = _progressionEventInstance.Lock().As<EventInstanceMatch3Progression>();
  const auto skin = event ? event->progressionSkinData() : nullptr;
  if (_iconImage && skin) {
    if (const auto sprite = skin->GetIconTierSprite(prizeNodeIndex)) _iconImage->SetSprite(sprite);
  }
}

// A value that arrives while the bar is moving is dropped, not queued.
void EventMatch3ProgressionProgressWidget::AnimateNextValue(int nextValue) {
  if (!_progressBar || _isAnimating) return;
  _isAnimating = true;
  _progressBar->SetMaxValue(float(_maxValue));
  AnimateBar(float(nextValue));
}

Ref<Transform> EventMatch3ProgressionProgressWidget::iconImageTransform() const {
  return _iconImage ? _iconImage->transform : transform;
}

void EventMatch3ProgressionProgressWidget::SetPrizeAnimationSpawnPoint(Ref<Transform> point) {
  _prizeAnimatorRectTransform = point;
}

// Begins the unlock chain. If the prefab, the window root or the animator is missing, the
// completion handler is called with null, so the animation is skipped but the prize is still
// granted. Repeated calls are ignored until the chain clears _unlocking.
void EventMatch3ProgressionProgressWidget::AnimatePrizeUnlock(int) {
  if (_unlocking) return;
  _unlocking = true;
  const Ref<WindowManager> windows = WindowManager::Instance();
  if (!_prizeAnimationPrefab || !windows || !windows->rootFor3dGeo)
    return HandlePrizeOnBezierAnimationComplete(nullptr);
  const Ref<SceneObject> flight =
      Instantiate(_prizeAnimationPrefab, windows->rootFor3dGeo->transform, false);
  // Kept before the animator is checked, so that a prefab without one is still destroyed by the
  // completion handler.
  _prizeFlight = flight;
  _prizeAnimator =
      flight ? flight->GetComponentInChildren<EventMatch3CollectRewardAnimator>() : nullptr;
  if (!_prizeAnimator) return HandlePrizeOnBezierAnimationComplete(nullptr);
  if (const auto spawn = _prizeAnimatorRectTransform.As<RectTransform>())
    windows->rootFor3dGeo->PositionOverRectTransform(spawn, flight);
  // The handler is added before the animation starts; otherwise an OnShown raised at once would be
  // missed and the chain would stop there.
  _prizeAnimator->OnShown.Add(this,
                              &EventMatch3ProgressionProgressWidget::OnAnimatePrizeUnlockComplete);
  _prizeAnimator->AnimateShow();
  _prizeAnimator->PlayTicketAnimationSFX();
}

void EventMatch3ProgressionProgressWidget::OnAnimatePrizeUnlockComplete(
    Ref<EventMatch3CollectRewardAnimator> animator) {
  if (animator) animator->OnShown.RemoveAll(this);
  if (const auto curve = animator.As<EventMatch3ProgressionCollectRewardAnimator>()) {
    // A progression animator still has to fly to the tier icon, so the grant waits for the end of
    // the curve. With another kind of animator the chain moves on at once.
    curve->OnBezierAnimationComplete.Add(
        this, &EventMatch3ProgressionProgressWidget::HandlePrizeOnBezierAnimationComplete);
    curve->StartBezierAnimator(iconImageTransform());
    return;
  }
  HandlePrizeOnBezierAnimationComplete(animator);
}

void EventMatch3ProgressionProgressWidget::HandlePrizeOnBezierAnimationComplete(
    Ref<EventMatch3CollectRewardAnimator> animator) {
  if (animator) {
    if (const auto curve = animator.As<EventMatch3ProgressionCollectRewardAnimator>())
      curve->OnBezierAnimationComplete.RemoveAll(this);
  }
  // The field is emptied as the object is destroyed, so a later pass through this handler cannot
  // destroy the same flight again.
  if (_prizeFlight) Destroy(std::exchange(_prizeFlight, nullptr));
  // The effect runs as its own routine beside the grant, so the reward popup does not wait for it
  // to finish.
  if (_prizeAnimationHitMeterEffect) StartRoutine(PlayMeterHitEffectAndUpdateUI());
  GrantShownPrize();
}

// Updates the meter shortly after the effect appears and removes the effect later. A particle
// duration of 1.5 gives a lifetime of 3 seconds: the meter changes after 0.1 and the effect goes
// 2.9 later. Without a particle system the lifetime is 1 second.
Routine EventMatch3ProgressionProgressWidget::PlayMeterHitEffectAndUpdateUI() {
  const Ref<WindowManager> windows = WindowManager::Instance();
  const Ref<Transform> parent =
      windows && windows->rootFor3dGeo ? windows->rootFor3dGeo->transform : transform;
  const Ref<SceneObject> effect = Instantiate(_prizeAnimationHitMeterEffect, parent, false);
  float lifetime = 1;
  if (effect) {
    effect->transform->SetPosition(iconImageTransform()->Position());
    if (const auto particles = effect->GetComponentInChildren<ParticleSystem>())
      lifetime = particles->duration * 2;
  }
  co_await RealSeconds(0.1);
  UpdateUIWhileMeterHitEffectIsActive();
  // The first wait is taken off the lifetime; the lower bound of zero covers a particle system
  // shorter than that wait.
  co_await RealSeconds(std::max(0.f, lifetime - 0.1f));
  if (effect) Destroy(effect);
}

// Moves the meter on to the processor's current tier, or to the finished look when no prizes
// remain. _rewardDataToGive and the node index from Init are left alone, because the grant still
// works with the prize just won.
void EventMatch3ProgressionProgressWidget::UpdateUIWhileMeterHitEffectIsActive() {
  if (!_prizeTrackProcessor) return;
  const std::vector<Shared<PrizeTrackNode>> nodes = _prizeTrackProcessor->GetPrizeTrackNodes();
  if (_prizeTrackProcessor->ArePrizesRemaining()) {
    const int index = _prizeTrackProcessor->GetCurrentPrizeTrackNodeIndex();
    if (index >= 0 && index < std::ssize(nodes) && _progressBar) {
      // Thresholds are totals over the whole track, while the bar covers one tier. With thresholds
      // 10 and 25, node 1 gets a range of 25 - 10 = 15; node 0 starts from zero and gets 10. The
      // bar restarts empty in both cases.
      const int threshold = nodes[std::size_t(index)]->currencyToObtain;
      const int previous = index > 0 ? nodes[std::size_t(index - 1)]->currencyToObtain : 0;
      _maxValue = threshold - previous;
      _progressBar->SetValue(0, float(_maxValue));
    }
    UpdateImages(index, nodes);
  } else {
    // With the track finished there is no next threshold to measure against, so a separate
    // completed bar replaces the live one and the icon takes the last tier's sprite.
    if (_progressSlider) _progressSlider->SetActive(false);
    if (_fakeCompletedProgressSlider) _fakeCompletedProgressSlider->SetActive(true);
    const auto event = _progressionEventInstance.Lock().As<EventInstanceMatch3Progression>();
    const auto skin = event ? event->progressionSkinData() : nullptr;
    if (_iconImage && skin && !skin->iconTierSprites().empty())
      _iconImage->SetSprite(skin->iconTierSprites().back());
  }
}

// Opens the popup for the reward that Init chose. Without a reward or an event there is no popup
// whose closing could end the chain, so the flag is cleared and the unlock announced right here.
void EventMatch3ProgressionProgressWidget::GrantShownPrize() {
  const auto event = _progressionEventInstance.Lock().As<EventInstanceMatch3Progression>();
  if (!_rewardDataToGive || !event) {
    _unlocking = false;
    SendPrizeUnlockedEvent();
    return;
  }
  // Kept in a field so that the closing handler can remove its subscription from the same object.
  _captureGrantRewardPopupEvents = MakeShared<CaptureGrantRewardPopupEvents>();
  _captureGrantRewardPopupEvents->OnGrantRewardPopupClosed.Add(
      this, &EventMatch3ProgressionProgressWidget::HandleOnGrantRewardPopupClosed);
  const Shared<EventService> service = event->eventService.Lock();
  // Milestones are reported counting from one: node 0 is sent as 1, and the closing handler names
  // it milestone_1.
  if (service && service->zuraService)
    service->zuraService->SendEventMilestoneProgressEvent(event->GetZuraId(),
                                                          _currentPrizeTrackNodeIndex + 1);
  const Ref<Localization> texts = Localization::Current();
  const auto prize = PrizePopupConfig::Granting(
      _rewardDataToGive,
      texts ? texts->Get("event.progression_cakes.prize_header") : "Progression Event Prize!",
      _captureGrantRewardPopupEvents);
  // A prize the back end has already given is opened as processed, so the popup does not start
  // from an unprocessed reward.
  prize->rewardStatus = event->givenPrizeOnBackEnd() ? RewardStatus::ProcessedAndSucceeded
                                                     : RewardStatus::NotProcessed;
  prize->Open();
}

void EventMatch3ProgressionProgressWidget::HandleOnGrantRewardPopupClosed() {
  if (_captureGrantRewardPopupEvents)
    _captureGrantRewardPopupEvents->OnGrantRewardPopupClosed.RemoveAll(this);
  const auto event = _progressionEventInstance.Lock().As<EventInstanceMatch3Progression>();
  if (event) {
    const Shared<EventService> service = event->eventService.Lock();
    if (service && service->zuraService)
      service->zuraService->SendRewardBonusEvent(
          _rewardDataToGive, "event", event->GetZuraId(),
          "milestone_" + std::to_string(_currentPrizeTrackNodeIndex + 1));
  }
  // The flag is cleared before the event is sent, so a listener that starts the next unlock at
  // once is not turned away by AnimatePrizeUnlock.
  _unlocking = false;
  SendPrizeUnlockedEvent();
  // A repeatable track is reset last, after the listeners have heard of the prize just closed.
  if (event) event->CheckAndResetRepeatablePrizeTrack();
}

// The win popup's counter.

ENGINE_DESCRIBE(EventCounterProgression) {
  ENGINE_FIELDS(_eventCounterImage, _eventCounter, _secondEventCounter, countersAnimator);
}

// Only stores the values; Start puts them on screen, so this has to be called first. The second
// counter is used when it is higher than the first: 4 and 6 turn it on, 6 and 6 leave it off.
void EventCounterProgression::Initialize(Shared<EventInstanceMatch3> event, Shared<Sprite> icon,
                                         int value, Ref<SceneObject> hudAnimation,
                                         int secondValue) {
  _progressionEventInstance = std::move(event);
  _sprite = std::move(icon);
  _counterValue = value;
  _hudAnimationGameObject = hudAnimation;
  _secondCounterValue = secondValue;
  useSecondCounter = _counterValue < _secondCounterValue;
}

void EventCounterProgression::Start() {
  if (_eventCounterImage && _sprite) _eventCounterImage->SetSprite(_sprite);
  if (_eventCounter) _eventCounter->SetAndInit(_counterValue);
  if (_secondEventCounter) _secondEventCounter->SetAndInit(_secondCounterValue);
}

// Sets the animator parameter and leaves both counters' numbers as Start set them.
void EventCounterProgression::ChangeVisibleCounter() {
  if (countersAnimator) countersAnimator->SetBool("ChangeCounter", true);
}

}  // namespace quillmoor
