/*
 * Shows a win streak's prizes: the box with its flyers, and the tier icons in the meter, the popup
 * and the side button. A box takes its reward in Init and builds flyers from it in Start, so Init
 * has to come first. A launched flyer moves to the canvas, flies, applies its reward on landing
 * and then signals that it is done, which whoever launched it can count. The flyers, the box and
 * the three views look up the event by locking a stored reference, and do without it when it is
 * gone.
 */
#include "game/events/winstreak/WinStreakEventPrizeBox.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/events/EventService.h"
#include "game/events/prizetrack/PrizeTrackNodePopulators.h"
#include "game/events/winstreak/EventInstanceMatch3WinStreak.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/presentation/curves/BezierCurveAnimator.h"
#include "game/services/analytics/ZuraService.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

namespace {

// Flights take the same time whatever the distance, so flyers land in the order of their launch.
constexpr float kFlightSeconds = 0.45f;

/// A point seen by `camera`, as a point of the window canvas's world.
Vec3 OnTheCanvas(Vec3 world, const Ref<Camera>& camera) {
  const Ref<WindowManager> windows = WindowManager::Instance();
  // Without both cameras the point is returned unchanged, so the flyer still gets somewhere to go.
  if (!camera || !windows || !windows->canvasCamera) return world;
  Vec3 screen = camera->WorldToScreenPoint(world);
  // The depth measured by the first camera means nothing to the canvas camera, so it is dropped
  // before converting back.
  screen.z = 0;
  Vec3 onCanvas = windows->canvasCamera->ScreenToWorldPoint(screen);
  return onCanvas;
}

}  // namespace

// Flyers.

ENGINE_DESCRIBE(WinStreakEventRewardFlyer) {
  ENGINE_FIELDS(_flyerVisualsObject, _bezierCurveAnimator);
}
ENGINE_DESCRIBE(WinStreakEventRewardFlyerExtraMoves) {
  ENGINE_FIELDS(_punchScaleMultiplier, _punchScaleTime, _punchScaleVibrato, _punchScaleElasticity,
                _extraMovesText);
}
ENGINE_DESCRIBE(WinStreakEventRewardFlyerReplaceTile) { ENGINE_FIELDS(_destroyEffect); }

void WinStreakEventRewardFlyer::Init(Shared<EventInstanceMatch3WinStreak> event,
                                     std::string zuraId) {
  _winStreakEventInstance = event;
  _zuraId = std::move(zuraId);
}

// Projects the target through the UI camera, which suits targets in the HUD. A null target makes
// the flyer finish where it already is, so its done signal still comes.
void WinStreakEventRewardFlyer::SendToTarget(Ref<Transform> target) {
  const Ref<ZRGame> game = ZRGame::Instance();
  const Ref<Camera> camera = game && game->UI() ? game->UI()->uiCamera : nullptr;
  StartFlying(target ? Vec2(OnTheCanvas(target->Position(), camera)) : Vec2(transform->Position()));
}

void WinStreakEventRewardFlyer::StartFlying(Vec2 endPosition) {
  const Ref<WindowManager> windows = WindowManager::Instance();
  // Leaves the box for the canvas, so the box's exit animation no longer moves the flyer. The
  // scale is then reset, because the flyer has a new parent.
  if (windows && windows->canvas) transform->SetParent(windows->canvas->transform, true);
  transform->SetLocalScale(kOne);
  // Only x and y change; the flyer keeps its own depth.
  const Vec3 end(endPosition, transform->Position().z);
  tween::Move(transform, end, kFlightSeconds)
      .SetEase(Ease::InOutQuad)
      .OnComplete(this, &WinStreakEventRewardFlyer::OnCurveFinished);
}

void WinStreakEventRewardFlyer::OnCurveFinished() {
  // The reward is applied once, even if the end of the curve is reported again.
  if (_landed) return;
  _landed = true;
  // Only the visuals are hidden. The flyer itself must live on, as its reward may still run a
  // routine or wait for an effect.
  if (_flyerVisualsObject) _flyerVisualsObject->SetActive(false);
  ApplyReward();
}

// An override has to end in SendOnFlyerDoneEvent on all its paths too. The state that launched the
// flyers counts these signals, and one missing would keep it from finishing.
void WinStreakEventRewardFlyer::ApplyReward() {
  SendRewardAppliedZuraEvent();
  SendOnFlyerDoneEvent();
}

// Reports nothing when the event is already gone; the flyer's reward does not depend on it.
void WinStreakEventRewardFlyer::SendRewardAppliedZuraEvent() {
  const auto event = _winStreakEventInstance.Lock().As<EventInstanceMatch3WinStreak>();
  if (!event) return;
  const Shared<EventService> service = event->eventService.Lock();
  if (service && service->zuraService && event->prizeTrackProcessor)
    service->zuraService->SendWinStreakEventSpecialAwardedItemAction(
        _zuraId, event->Id(), event->prizeTrackProcessor->GetCurrentPrizeTrackNodeIndex());
}

// Sets up the base part, then the number of moves. The label shows it with a plus sign, so 3 reads
// +3.
void WinStreakEventRewardFlyerExtraMoves::Init(Shared<EventInstanceMatch3WinStreak> event,
                                               std::string zuraId, int numberOfMovesToAdd) {
  WinStreakEventRewardFlyer::Init(std::move(event), std::move(zuraId));
  _numberOfMovesToAdd = numberOfMovesToAdd;
  if (_extraMovesText) _extraMovesText->SetText(fmt::format("+{}", numberOfMovesToAdd));
}

void WinStreakEventRewardFlyerExtraMoves::SendToTarget(Ref<Transform> target) {
  WinStreakEventRewardFlyer::SendToTarget(target);
}

void WinStreakEventRewardFlyerExtraMoves::ApplyReward() { StartRoutine(GiveMoves()); }

Routine WinStreakEventRewardFlyerExtraMoves::GiveMoves() {
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  const auto moves = manager ? manager->LoseCondition().As<LoseMoves>() : nullptr;
  // A level that is not limited by moves has nothing to add to, so the flyer only reports that it
  // is done.
  if (!moves) {
    SendOnFlyerDoneEvent();
    co_return;
  }
  SendRewardAppliedZuraEvent();
  // The moves are granted all at once, before the counting starts. Only the label climbs step by
  // step, so the game already works with the full total.
  moves->AddRemainingMoves(_numberOfMovesToAdd);
  const int after = moves->remainingMoves();  // The counter counts up to the new total.
  const Ref<ZRGame> game = ZRGame::Instance();
  const Ref<GameUiController> ui = game ? game->UI() : nullptr;
  for (int i = 0; i < _numberOfMovesToAdd; ++i) {
    // Counts from one above the old total up to the new one. With 10 moves left and 3 added, after
    // is 13 and the label shows 11, 12 and 13.
    if (ui && ui->loseConditionText)
      ui->loseConditionText->SetText(std::to_string(after - (_numberOfMovesToAdd - i - 1)));
    if (ui && ui->loseCondition()) {
      // Ends a punch that is still running, so that one does not start from the stretched scale of
      // another.
      tween::Kill(ui->loseCondition()->transform, true);
      tween::PunchScale(ui->loseCondition()->transform, kOne * _punchScaleMultiplier,
                        _punchScaleTime, _punchScaleVibrato, _punchScaleElasticity);
    }
    if (ui) ui->FireBuyMovesCounterBurst();
    // Waits one punch for each move, so the done signal comes after the last number has been
    // shown.
    co_await RealSeconds(_punchScaleTime);
  }
  SendOnFlyerDoneEvent();
}

void WinStreakEventRewardFlyerReplaceTile::SendToTarget(Ref<Transform> target) {
  // The tile is looked up at launch and tested again on landing, as it may be destroyed during the
  // flight. A target without a tile component leaves this null.
  _tileTarget = target ? target->sceneObject->GetComponent<AbstractTile>() : nullptr;
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  // Tiles are on the board, so their position goes through the game camera and not through the UI
  // camera as in the base class.
  StartFlying(target
                  ? Vec2(OnTheCanvas(target->Position(), manager ? manager->gameCamera : nullptr))
                  : Vec2(transform->Position()));
}

void WinStreakEventRewardFlyerReplaceTile::ApplyReward() {
  // Sent before the checks, so the reward is reported even when no effect can be launched.
  SendRewardAppliedZuraEvent();
  if (!_destroyEffect) Log::Error("{} lands with no effect to leave", sceneObject->Path());
  // A piece destroyed while the flyer flew gets nothing.
  if (!_tileTarget || !_destroyEffect) {
    SendOnFlyerDoneEvent();
    return;
  }
  const Ref<DestroyEffect> effect = DestroyEffect::LaunchFrom(_destroyEffect, _tileTarget);
  if (!effect) {
    SendOnFlyerDoneEvent();
    return;
  }
  // The signal is shared by all destroy effects, so the handler ignores those that are not its
  // own. The flyer is done only when its own effect has finished, which holds back the start of
  // play until the board has changed.
  DestroyEffect::OnDestroyEffectFinished.Add(this, [this, effect](Ref<DestroyEffect> finished) {
    if (finished != effect) return;
    DestroyEffect::OnDestroyEffectFinished.RemoveAll(this);
    SendOnFlyerDoneEvent();
  });
}

// The box.

ENGINE_DESCRIBE(WinStreakEventPrizeBox) {
  ENGINE_FIELDS(_prizeBoxAnimator, _prizeFlyerParents, _activeTierEffect, _match3FlyInEffect);
  // When the box has an animator, no code here calls these two directly. They are listed by name
  // for the engine, so the list must follow any renaming.
  ENGINE_METHODS(OnEntryAnimationComplete, OnExitAnimationComplete);
}

// A reward of another type becomes null, and Start then builds no flyers.
void WinStreakEventPrizeBox::Init(Shared<EventInstanceMatch3WinStreak> event,
                                  Shared<RewardData> rewardData) {
  _winStreakEventInstance = event;
  _rewardData = rewardData.As<WinStreakEventTierRewardData>();
  rewardFlyers.clear();
}

void WinStreakEventPrizeBox::Start() {
  if (!_rewardData) return;
  const auto event = _winStreakEventInstance.Lock().As<EventInstanceMatch3WinStreak>();
  for (std::size_t i = 0; i < _rewardData->rewardDatas.size(); ++i) {
    const Shared<WinStreakEventRewardData> reward = _rewardData->rewardDatas[i];
    if (!reward || !reward->rewardFlyerPrefab) continue;
    // The index counts skipped entries as well, so an empty reward does not shift the others to a
    // different parent. Rewards beyond the list of parents go on the box itself.
    const Ref<Transform> parent = i < _prizeFlyerParents.size() ? _prizeFlyerParents[i] : transform;
    // Moves travel together in one flyer that carries the number, while other rewards get a flyer
    // apiece. A count of 3 means one flyer marked +3 for moves, but three flyers for a tile boost.
    const int count =
        reward->rewardType == WinStreakEventRewardData::RewardType::Moves ? 1 : reward->rewardCount;
    for (int n = 0; n < count; ++n) {
      const Ref<WinStreakEventRewardFlyer> flyer =
          CreateRewardFlyer(reward->rewardFlyerPrefab, parent);
      if (!flyer) continue;
      // The number of moves is passed on only when both the prefab and the reward type are for
      // moves. Any other pairing gets the plain Init.
      if (const auto moves = flyer.As<WinStreakEventRewardFlyerExtraMoves>();
          moves && reward->rewardType == WinStreakEventRewardData::RewardType::Moves)
        moves->Init(event, reward->zuraResourceId, reward->rewardCount);
      else
        flyer->Init(event, reward->zuraResourceId);
      rewardFlyers.push_back(flyer);
    }
  }
}

Ref<WinStreakEventRewardFlyer> WinStreakEventPrizeBox::CreateRewardFlyer(
    Ref<WinStreakEventRewardFlyer> flyerTemplate, Ref<Transform> parent) {
  return Instantiate(flyerTemplate, parent, false);
}

void WinStreakEventPrizeBox::PlayEntryAnimation() {
  _entryReported = false;
  // Without an animator the entry is reported at once, from inside this call, so listeners have to
  // be attached beforehand.
  if (!_prizeBoxAnimator) return OnEntryAnimationComplete();
  if (_match3FlyInEffect) _match3FlyInEffect->SetActive(true);
  _prizeBoxAnimator->Play(ENTER_MATCH_3_ANIMATION_STATE_NAME);
}

void WinStreakEventPrizeBox::PlayExitAnimation() {
  // Cleared before playing, so that the end of this exit is reported even if the box has played
  // one before.
  _exitReported = false;
  if (!_prizeBoxAnimator) return OnExitAnimationComplete();
  _prizeBoxAnimator->Play(EXIT_MATCH_3_ANIMATION_STATE_NAME);
}

void WinStreakEventPrizeBox::OnEntryAnimationComplete() {
  // The exchange returns the old flag, so only the first report after a Play call reaches the
  // listeners.
  if (std::exchange(_entryReported, true)) return;
  EntryAnimationComplete();
}

void WinStreakEventPrizeBox::OnExitAnimationComplete() {
  if (std::exchange(_exitReported, true)) return;
  ExitAnimationComplete();
}

void WinStreakEventPrizeBox::MarkPrizeTierActive() {
  if (_activeTierEffect) _activeTierEffect->SetActive(true);
}

// The meter.

ENGINE_DESCRIBE(EventMatch3WinStreakProgressWidget) { ENGINE_FIELDS(_tierIconParent); }

void EventMatch3WinStreakProgressWidget::Init(int currentProgress, int max, DateTime deadline,
                                              bool interactable,
                                              Shared<EventInstanceMatch3> eventInstance) {
  EventMatch3ProgressWidget::Init(currentProgress, max, deadline, interactable, eventInstance);
  _winStreakEventInstance = eventInstance.As<EventInstanceMatch3WinStreak>();
}

void EventMatch3WinStreakProgressWidget::Start() {
  const auto event = _winStreakEventInstance.Lock().As<EventInstanceMatch3WinStreak>();
  if (!event || !event->prizeTrackProcessor) return;
  int index = event->prizeTrackProcessor->GetCurrentPrizeTrackNodeIndex();
  // With a prize awarded but not yet shown, the meter starts one tier back and the unlock
  // animation brings it forward. At index 3 it shows 2 first; at 0 it stays at 0.
  if (event->awardedPrizeTrackPrize()) index = std::max(0, index - 1);  // Not shown yet.
  ShowTier(index);
}

void EventMatch3WinStreakProgressWidget::ShowTier(int index) {
  const auto event = _winStreakEventInstance.Lock().As<EventInstanceMatch3WinStreak>();
  if (!event || !event->winStreakPrizeTrackProcessor) return;
  const auto data =
      event->winStreakPrizeTrackProcessor->prizeTrackData().As<WinStreakEventPrizeTrackData>();
  const auto node = data ? data->GetPrizeTrackNode(index) : nullptr;
  // The old icon goes before the new tier is checked, so a tier without an icon, or an index past
  // the track, leaves the meter empty.
  if (_tierHudIcon) Destroy(_tierHudIcon->sceneObject);
  _tierHudIcon = nullptr;
  if (!node || !node->hudTierIconPrefab) return;
  _tierHudIcon =
      Instantiate(node->hudTierIconPrefab, _tierIconParent ? _tierIconParent : transform, false);
  if (_tierHudIcon) _tierHudIcon->Init(event, node->rewardToGrant);
}

// The index passed in is not used; the routine reads the current tier from the track itself.
void EventMatch3WinStreakProgressWidget::AnimatePrizeUnlock(int) {
  StartRoutine(UpdateTierHudIcon());
}

Routine EventMatch3WinStreakProgressWidget::UpdateTierHudIcon() {
  const auto event = _winStreakEventInstance.Lock().As<EventInstanceMatch3WinStreak>();
  if (!event) {
    // The unlock event is sent even without an event instance, so whoever waits for the animation
    // is not left waiting.
    SendPrizeUnlockedEvent();
    co_return;
  }
  // Used when the skin has no hit effect or the effect has no particles; otherwise the particle
  // system's own duration replaces it.
  float duration = 0.5f;
  const auto skin = event->progressionSkinData();
  if (skin && skin->tierAnimationHitMeterEffect()) {
    const Ref<SceneObject> effect = Instantiate(
        skin->tierAnimationHitMeterEffect(), _tierIconParent ? _tierIconParent : transform, false);
    if (const auto particles = effect ? effect->GetComponentInChildren<ParticleSystem>() : nullptr)
      duration = particles->duration;
    // Kept for twice the duration, so the last particles can fade after the routine has moved on.
    if (effect) Destroy(effect, duration * 2);
  }
  const Shared<EventService> service = event->eventService.Lock();
  if (service && service->zuraService && event->prizeTrackProcessor)
    service->zuraService->SendEventMilestoneProgressEvent(
        event->GetZuraId(), event->prizeTrackProcessor->GetCurrentPrizeTrackNodeIndex(),
        "win_streak_successful");
  // The icon changes shortly after the hit effect starts, and the second wait makes up the rest. A
  // duration of 0.5 gives 0.1 and then 0.4 seconds; one below 0.1 adds no further wait.
  co_await RealSeconds(0.1);
  if (event->prizeTrackProcessor)
    ShowTier(event->prizeTrackProcessor->GetCurrentPrizeTrackNodeIndex());
  co_await RealSeconds(std::max(0.f, duration - 0.1f));
  // Cleared only after the new tier has been shown, because Start uses this flag to decide whether
  // to begin one tier back.
  event->ResetAwardedPrizeTrackPrizeValue();
  SendPrizeUnlockedEvent();
}

// The popup.

ENGINE_DESCRIBE(EventMatch3WinStreakPopupContent) { ENGINE_FIELDS(_tierList); }

void EventMatch3WinStreakPopupContent::Initialize(Ref<EventMatch3Popup> windowLogic,
                                                  const ValueMap& parameters) {
  EventMatch3ProgressionPopupContent::Initialize(windowLogic, parameters);
  // Without this parameter the event stays unset, and Start leaves the list empty.
  if (const Value* event = parameters.Find(EventMatch3Popup::EVENT_INSTANCE))
    _winStreakEventInstance = event->As<Shared<EventInstanceMatch3WinStreak>>();
}

void EventMatch3WinStreakPopupContent::Start() {
  const auto event = _winStreakEventInstance.Lock().As<EventInstanceMatch3WinStreak>();
  if (!event || !event->prizeTrackProcessor) return;
  const int current = event->prizeTrackProcessor->GetCurrentPrizeTrackNodeIndex();
  const auto nodes = event->prizeTrackProcessor->GetPrizeTrackNodes();
  // The boxes go into the popup through the prize populator beside this content, when it has one.
  IPrizeTrackNodePopupator* populator = nullptr;
  // The first component that is a populator wins. If none is, the last failed cast leaves the
  // pointer null and the boxes go straight into the tier list.
  for (const auto& component : sceneObject->Components())
    if ((populator = dynamic_cast<IPrizeTrackNodePopupator*>(component.get()))) break;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const auto tier = nodes[i].As<WinStreakEventPrizeTrackNode>();
    if (!tier || !tier->tierPopupIconPrefab) continue;
    Ref<WinStreakEventPrizeBox> box;
    if (!populator)
      box = Instantiate(tier->tierPopupIconPrefab, _tierList ? _tierList : transform, false);
    else if (const Ref<SceneObject> copy =
                 populator->AddPrize(tier->tierPopupIconPrefab->sceneObject))
      box = copy->GetComponent<WinStreakEventPrizeBox>();
    // A populator may return no copy, or one without a box component; that tier is skipped and the
    // rest still appear.
    if (!box) continue;
    box->Init(event, tier->rewardToGrant);
    if (int(i) == current) box->MarkPrizeTierActive();
  }
}

// The side button.

ENGINE_DESCRIBE(EventMatch3WinStreakIconButton) {}

void EventMatch3WinStreakIconButton::Init(std::string titleText, DateTime deadline,
                                          Shared<EventInstanceMatch3> eventInstance) {
  EventMatch3IconButton::Init(std::move(titleText), deadline, eventInstance);
  _winStreakEventInstance = eventInstance.As<EventInstanceMatch3WinStreak>();
}

void EventMatch3WinStreakIconButton::Start() {
  const auto event = _winStreakEventInstance.Lock().As<EventInstanceMatch3WinStreak>();
  if (event && event->prizeTrackProcessor) {
    const auto node =
        event->prizeTrackProcessor->GetCurrentPrizeTrackNode().As<WinStreakEventPrizeTrackNode>();
    if (node && node->hudTierIconPrefab) {
      // The tier's box is placed over the main icon when there is one, and otherwise on the button
      // itself.
      const Ref<Transform> parent = _mainIconImage ? _mainIconImage->transform : transform;
      const Ref<WinStreakEventPrizeBox> box = Instantiate(node->hudTierIconPrefab, parent, false);
      if (box) {
        box->transform->SetLocalScale(kOne * HUD_ICON_SCALE);
        box->Init(event, node->rewardToGrant);
      }
    }
  }
  // The base Start runs on all paths, so the button still works as a plain one when there is no
  // event or no tier icon.
  EventMatch3IconButton::Start();
}

}  // namespace quillmoor
