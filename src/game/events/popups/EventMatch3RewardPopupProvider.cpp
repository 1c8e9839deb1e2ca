/*
 * Plays what a match-3 event earned once a level is over, then lets the popup queue go on. The
 * queue calls DisplayPopup, which stores the completion callback and starts a ticket flight, a
 * missions popup or a stamp flight. These report back through animation events and callbacks that
 * lead to Finish, where the provider leaves the queue and hands over the result. The saved count
 * of viewed rewards limits sweepstakes tickets and race stamps to those gained since the last
 * showing. The animators at the end play the clips and curves and raise the events that the
 * flights wait for.
 */
#include "game/events/popups/EventMatch3RewardPopupProvider.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/audio/AudioManager.h"
#include "game/economy/flights/HudPrizeAnimation.h"
#include "game/events/EventService.h"
#include "game/events/challenge/EventInstanceMatch3Challenge.h"
#include "game/events/match3/EventMatch3IconButton.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/events/progression/EventInstanceMatch3Progression.h"
#include "game/events/race/EventInstanceMatch3Race.h"
#include "game/events/race/EventMatch3RaceSkinData.h"
#include "game/events/sweepstakes/EventInstanceMatch3Sweepstakes.h"
#include "game/presentation/curves/BezierCurveAnimator.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/meta/PlayButtonUIController.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/widgets/RootFor3DGeometry.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventMatch3CollectRewardAnimator) {
  ENGINE_FIELDS(_animator, _showAnimationName, _hideAnimationName, _audioEventTicket,
                _audioEventTicketEnd);
  ENGINE_METHODS(OnShowFinished, OnHideFinished, PlayTicketAnimationSFX, PlayTicketAnimationEnd);
}
ENGINE_DESCRIBE(EventMatch3ProgressionCollectRewardAnimator) {
  ENGINE_FIELDS(_curveAnimator, _transformToAnimate);
}

namespace {

constexpr float kFlightSeconds = 0.6f;

// Gives null when there is no event, when its service is gone or when the service has no popup
// queue. Callers then skip the queue and carry on.
Shared<PopupService> Popups(const Shared<EventInstanceMatch3>& event) {
  const Shared<EventService> service = event ? event->eventService.Lock() : nullptr;
  return service ? service->popupService : nullptr;
}

}  // namespace

EventMatch3RewardPopupProvider::EventMatch3RewardPopupProvider(
    Shared<EventInstanceMatch3> eventInstance, AssetReferenceQuillmoor prefabRef)
    : _eventInstanceMatch3(std::move(eventInstance)), _prefabRef(std::move(prefabRef)) {}

// Hands the queue a shared reference to this provider, which Finish later withdraws. With no queue
// to reach, nothing is registered.
void EventMatch3RewardPopupProvider::Register() {
  if (const auto popups = Popups(_eventInstanceMatch3))
    popups->RegisterPopupProvider(SharedFrom(this).As<IPopupProvider>());
}

bool EventMatch3RewardPopupProvider::HasPopupForLocation(PopupLocation location) {
  return location == PopupLocation::AfterMatch3Game;
}

Shared<PopupInfoConfig> EventMatch3RewardPopupProvider::GetPopupInfoConfig() {
  const auto config = MakeShared<PopupInfoConfig>();
  config->SetPriority(PopupPriority::EndoOfEventReward);
  config->ignoresPopupQueueCount = true;
  config->popupLocation = PopupLocation::AfterMatch3Game;
  return config;
}

void EventMatch3RewardPopupProvider::DisplayPopup(Action<bool> onDisplayCompleted) {
  // Stored before the coroutine starts, because DisplayTickets can reach Finish before its first
  // wait, and Finish is what calls it.
  _onAnimationCompleteCallback = std::move(onDisplayCompleted);
  DisplayTickets();
}

Task<> EventMatch3RewardPopupProvider::DisplayTickets() {
  // Held in the coroutine's frame, so the provider outlives the waits below even if others drop
  // it.
  const Shared<EventMatch3RewardPopupProvider> self =
      SharedFrom(this).As<EventMatch3RewardPopupProvider>();
  // An event that is not a sweepstakes shows a single reward. A sweepstakes counts its own below.
  int rewardsToShow = 1;
  if (const auto sweepstakes = _eventInstanceMatch3.As<EventInstanceMatch3Sweepstakes>()) {
    if (const auto track =
            sweepstakes->prizeTrackProcessor.As<CurrencyDrivenRepeatableTrackProcessor>();
        track && track->step() > 0) {
      // Whole tickets only: with 7 raw points and a step of 3 this gives 2, and if 1 was already
      // viewed, 1 is shown. The check on step above keeps the division away from zero.
      const int tickets = track->raw() / track->step();
      const int viewed =
          sweepstakes->GetEventProgressValue<int>(VIEWED_REWARD_PROGRESS_SAVE_KEY, 0);
      rewardsToShow = tickets - viewed;
      // Saved before anything is played, so tickets count as viewed even when the checks below
      // skip the flight.
      sweepstakes->SetEventProgressValue(VIEWED_REWARD_PROGRESS_SAVE_KEY, tickets);
    }
  }
  const Ref<WindowManager> windows = WindowManager::Instance();
  // Nothing new, or nothing to play it with: the queue still goes on.
  if (rewardsToShow <= 0 || !_prefabRef || !windows || !windows->rootFor3dGeo) {
    Finish(false);
    co_return;
  }
  co_await RealSeconds(0.2);
  int spawned = 0;
  for (int i = 0; i < rewardsToShow; ++i) {
    const Ref<SceneObject> ticket =
        co_await _prefabRef.InstantiateAsync(windows->rootFor3dGeo->transform);
    const auto animator =
        ticket ? ticket->GetComponentInChildren<EventMatch3CollectRewardAnimator>() : nullptr;
    if (!animator) {
      if (ticket) Destroy(ticket);
      continue;
    }
    // The animator may sit on a child of the ticket, so the root object is kept beside it for the
    // hidden handler to destroy as a whole.
    _animationObjectDictionary.emplace_back(animator, ticket);
    if (const auto rect = _eventInstanceMatch3->iconButtonRectTransform())
      windows->rootFor3dGeo->PositionOverRectTransform(rect, ticket);
    ++spawned;
    const bool last = i == rewardsToShow - 1;
    // Subscribed before AnimateHide, which reports the end within the call itself when there is no
    // animator or clip name. The captured self keeps the provider alive until the ticket is
    // hidden.
    animator->OnHidden.Add(ObjectRef(), [self, last](Ref<EventMatch3CollectRewardAnimator> hidden) {
      if (hidden) hidden->OnHidden.Clear();
      if (const auto button = self->_eventInstanceMatch3->iconButton)
        button->PlayImpactBurstParticleSystem();
      const auto found =
          std::ranges::find_if(self->_animationObjectDictionary,
                               [&](const auto& entry) { return entry.first == hidden; });
      if (found != self->_animationObjectDictionary.end()) {
        if (found->second) Destroy(found->second);
        self->_animationObjectDictionary.erase(found);
      }
      if (last) self->Finish(false);
    });
    animator->AnimateHide();
    animator->PlayTicketAnimationSFX();
    // The loop does not wait for a ticket to hide, so flights may overlap, starting about 0.1
    // seconds apart. Dividing by 1000.0 matters: in whole numbers 100 / 1000 would be 0.
    co_await RealSeconds(REWARD_OBJECT_SPAWN_DELAY / 1000.0);
  }
  // Without a spawned ticket there is no hidden handler to finish from.
  if (spawned == 0) Finish(false);
}

// The common exit of all three providers. The first call decides the result passed on, and later
// ones return at once.
void EventMatch3RewardPopupProvider::Finish(bool interruptFlow) {
  if (std::exchange(_finished, true)) return;
  if (const auto progression = _eventInstanceMatch3.As<EventInstanceMatch3Progression>())
    progression->MarkRewardPopupAsViewed();
  // Withdrawn before the callback runs, so the queue goes on without this provider in it.
  if (const auto popups = Popups(_eventInstanceMatch3))
    popups->UnregisterPopupProvider(SharedFrom(this).As<IPopupProvider>());
  // Moved out before the call, so the provider no longer holds the callback or what it captured.
  if (const Action<bool> callback = std::exchange(_onAnimationCompleteCallback, {}))
    callback(interruptFlow);
}

// A challenge's missions.

EventMatch3ChallengeRewardPopupProvider::EventMatch3ChallengeRewardPopupProvider(
    Shared<EventInstanceMatch3> eventInstance)
    : EventMatch3RewardPopupProvider(std::move(eventInstance), {}) {}

// Changes just the priority. The location and the queue count setting stay those of the base
// provider.
Shared<PopupInfoConfig> EventMatch3ChallengeRewardPopupProvider::GetPopupInfoConfig() {
  const auto config = EventMatch3RewardPopupProvider::GetPopupInfoConfig();
  config->SetPriority(PopupPriority::Events);
  return config;
}

void EventMatch3ChallengeRewardPopupProvider::DisplayPopup(Action<bool> onDisplayCompleted) {
  _onAnimationCompleteCallback = std::move(onDisplayCompleted);
  const auto challenge = _eventInstanceMatch3.As<EventInstanceMatch3Challenge>();
  if (!challenge) return DisplayComplete(false);
  const Shared<EventMatch3ChallengeRewardPopupProvider> self =
      SharedFrom(this).As<EventMatch3ChallengeRewardPopupProvider>();
  // The callback owns a reference to the provider, which keeps it alive while the missions are on
  // screen.
  challenge->ShowChallengesPopup([self](bool interrupt) { self->DisplayComplete(interrupt); });
}

// Runs when the missions popup calls back, and decides whether the end of the event follows it. If
// so, the result of the end popup goes to Finish and interruptFlow is dropped.
void EventMatch3ChallengeRewardPopupProvider::DisplayComplete(bool interruptFlow) {
  const auto challenge = _eventInstanceMatch3.As<EventInstanceMatch3Challenge>();
  const Shared<EventService> service = challenge ? challenge->eventService.Lock() : nullptr;
  // Without a service or a clock the event does not count as ended here, but reaching the maximum
  // progress still brings up the end popup.
  const bool ended = challenge && service && service->timeService &&
                     challenge->config->IsEventEnded(service->timeService->UtcNow());
  // The end shows once: ending the event sets its completion key.
  if (challenge && !_finished && (ended || challenge->HasEventReachedMaxProgress()) &&
      !challenge->IsCompleteKeySet()) {
    challenge->EndEvent();
    const Shared<EventMatch3ChallengeRewardPopupProvider> self =
        SharedFrom(this).As<EventMatch3ChallengeRewardPopupProvider>();
    challenge->ShowEndOfEventPopup([self](bool interrupt) { self->Finish(interrupt); });
    return;
  }
  Finish(interruptFlow);
}

// A race's stamps.

void EventMatch3RaceRewardPopupProvider::DisplayPopup(Action<bool> onDisplayCompleted) {
  _onAnimationCompleteCallback = std::move(onDisplayCompleted);
  DisplayStamps();
}

Task<> EventMatch3RaceRewardPopupProvider::DisplayStamps() {
  const Shared<EventMatch3RaceRewardPopupProvider> self =
      SharedFrom(this).As<EventMatch3RaceRewardPopupProvider>();
  const auto race = _eventInstanceMatch3.As<EventInstanceMatch3Race>();
  const Ref<TopHudController> hud = TopHudController::instance();
  const Ref<RectTransform> anchor = hud ? hud->BottomCenterTransform() : nullptr;
  // Without the flight, or where to fly from, the queue goes straight on.
  if (!race || !_prefabRef || !anchor) {
    DisplayComplete(false);
    co_return;
  }
  const Ref<SceneObject> flight = co_await _prefabRef.InstantiateAsync(anchor->transform);
  // Kept in a member because OnHudPrizeAnimationComplete destroys it. It may be null, which the
  // check further down handles.
  _flight = flight;
  // Play buttons stay inert during the flight and are remembered, so that DisplayComplete can
  // enable them again. The early exit above comes before this and leaves them untouched.
  for (const Ref<PlayButtonUIController>& play : FindComponents<PlayButtonUIController>()) {
    if (const auto button = play->GetComponentInChildren<Button>()) {
      button->SetInteractable(false);
      _playButtonUiControllers.push_back(button);
    }
  }
  co_await RealSeconds(0.2);
  const int total = race->totalItemsCollected();
  // With 8 stamps in total and 5 viewed, 3 fly. The total is saved straight away, so the same
  // stamps are not counted again after the next level, even if no flight can be launched.
  const int count = total - race->GetEventProgressValue<int>(VIEWED_REWARD_PROGRESS_SAVE_KEY, 0);
  race->SetEventProgressValue(VIEWED_REWARD_PROGRESS_SAVE_KEY, total);
  const auto animation = flight ? flight->GetComponentInChildren<HudPrizeAnimation>() : nullptr;
  const auto rect = flight ? flight->transform.As<RectTransform>() : nullptr;
  if (!animation || count <= 0 || !rect || !race->iconButton) {
    // Nothing to fly still goes through the landing step, which removes the flight object and
    // leads on to freeing the play buttons.
    OnHudPrizeAnimationComplete(animation);
    co_return;
  }
  const auto skin = race->raceSkinData();
  if (skin) animation->OverrideParticleImage(skin->collectionSprite());
  animation->SetNumberOfItemsToSpawn(count);
  // Both listeners are attached before the launch, so neither the first hit nor the end can be
  // missed.
  animation->AddOnAnimationCompleteListener(
      [self, animation] { self->OnHudPrizeAnimationComplete(animation); });
  const std::string hit = skin ? skin->stampHitHudAudioKey() : "";
  animation->AddOnAnimationFirstHitListener([hit] { AudioManager::Play(hit); });
  animation->PrepareAndLaunchAnimation(rect);
  if (skin) AudioManager::Play(skin->stampFlyUpAudioKey());
}

void EventMatch3RaceRewardPopupProvider::OnHudPrizeAnimationComplete(Ref<HudPrizeAnimation>) {
  // The landing is handled once, so a repeated report cannot open the start popup again or replay
  // the burst.
  if (std::exchange(_landed, true)) return;
  const auto race = _eventInstanceMatch3.As<EventInstanceMatch3Race>();
  if (race && race->iconButton) race->iconButton->PlayImpactBurstParticleSystem();
  if (_flight) Destroy(_flight);
  if (!race || race->GetEventProgressValue<bool>(
                   EventInstanceMatch3Race::VIEWED_EVENT_STARTED_POPUP_KEY, false)) {
    DisplayComplete(false);
    return;
  }
  // The first stamps of the race are followed by its start: how it is played and the leaderboard.
  const Shared<EventMatch3RaceRewardPopupProvider> self =
      SharedFrom(this).As<EventMatch3RaceRewardPopupProvider>();
  race->ChooseNextState();
  race->DisplayPopup([self](bool interrupt) { self->DisplayComplete(interrupt); });
  // Set as soon as the popup is requested, without waiting for it to call back, so later flights
  // go straight to DisplayComplete.
  race->SetEventProgressValue(EventInstanceMatch3Race::VIEWED_EVENT_STARTED_POPUP_KEY, true);
}

void EventMatch3RaceRewardPopupProvider::DisplayComplete(bool interruptFlow) {
  // The list is emptied as it is read, so a second call finds no buttons to enable. They are freed
  // before Finish, so they respond again by the time the queue moves on. Buttons that are gone by
  // then are skipped.
  for (const Ref<Button>& button : std::exchange(_playButtonUiControllers, {}))
    if (button) button->SetInteractable(true);
  Finish(interruptFlow);
}

// The animators.

void EventMatch3CollectRewardAnimator::AnimateShow() {
  // Cleared before playing, so the animator can be used again, and because the branch without a
  // clip reports the end immediately.
  _shownReported = false;
  if (_animator && !_showAnimationName.empty())
    _animator->Play(_showAnimationName);
  else
    OnShowFinished();
}

void EventMatch3CollectRewardAnimator::AnimateHide() {
  // Clearing this afterwards would undo the report made by the branch without a clip and let a
  // second one through.
  _hiddenReported = false;
  if (_animator && !_hideAnimationName.empty())
    _animator->Play(_hideAnimationName);
  else
    OnHideFinished();
}

void EventMatch3CollectRewardAnimator::OnShowFinished() {
  if (std::exchange(_shownReported, true)) return;
  OnShown(this);
}

void EventMatch3CollectRewardAnimator::OnHideFinished() {
  if (std::exchange(_hiddenReported, true)) return;
  if (const Ref<InputManager> input = InputManager::Instance()) {
    const auto& locks = input->LockedContexts;
    // AnimateHide takes no such lock itself, so it may not be held. It is looked up first and
    // removed only if present.
    if (std::ranges::find(locks, InputManagerLockContext::ScreenElementAnimating) != locks.end())
      input->RemoveLockContext(InputManagerLockContext::ScreenElementAnimating);
    input->UnlockAndroidBackButton(AndroidBackButtonLockContext::Animation);
  }
  OnHidden(this);
  PlayTicketAnimationEnd();
}

void EventMatch3CollectRewardAnimator::PlayTicketAnimationSFX() {
  if (!_audioEventTicket.empty()) AudioManager::Play(_audioEventTicket);
}

void EventMatch3CollectRewardAnimator::PlayTicketAnimationEnd() {
  if (!_audioEventTicketEnd.empty()) AudioManager::Play(_audioEventTicketEnd);
}

void EventMatch3ProgressionCollectRewardAnimator::StartBezierAnimator(Ref<Transform> target) {
  PlayTicketAnimationSFX();
  const Ref<Transform> flying = _transformToAnimate ? _transformToAnimate : transform;
  // With nowhere to fly, the end is reported inside this call, so listeners must be attached
  // before it.
  if (!target) return OnCurveFinished();
  // In real time: the win popup, where prizes fly, holds the level's clock still. The curve sets
  // the shape, stretched from here to the target.
  const Vec3 from = flying->Position();
  // Both ends are read once at the start, so a target that moves during the flight is not
  // followed.
  const Vec3 to = target->Position();
  const Vec3 lift = Vec3(0, glm::distance(from, to) * 0.35f, 0);
  tween::Float(this, 0.f, 1.f, kFlightSeconds,
               [flying, from, to, lift](float t) {
                 // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the prize starts and
                 // lands exactly on its points. Over a distance of 10 it rises 3.5 above the
                 // straight line at the middle. The check covers a prize destroyed in flight.
                 if (flying) flying->SetPosition(glm::mix(from, to, t) + lift * (4 * t * (1 - t)));
               })
      .SetEase(Ease::InOutQuad)
      .Unscaled()
      .OnComplete(this, [this] { OnCurveFinished(); });
}

void EventMatch3ProgressionCollectRewardAnimator::OnCurveFinished() {
  if (_curveAnimator) _curveAnimator->OnBezierAnimatorFinished.RemoveAll(this);
  OnBezierAnimationComplete(this);
  PlayTicketAnimationEnd();
}

}  // namespace quillmoor
