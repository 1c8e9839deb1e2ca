/*
 * Puts the live events on the win panel by filling hooks that WinPanelWindowLogic exposes as
 * statics. Show rebuilds the event counters and attaches progress widgets, and the list it fills,
 * panel._eventCounters, is what FlipCounters and CollectCounters later walk, so Show has to run
 * before them. CollectCounters starts a PlayOutro routine for a counter that has a flight, which
 * sends its amount off the panel. For events other than races, the first hit of that flight also
 * moves the progress widget.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/audio/AudioManager.h"
#include "game/economy/flights/HudPrizeAnimation.h"
#include "game/events/EventService.h"
#include "game/events/collectibles/EventInstanceMatch3CollectibleSpawner.h"
#include "game/events/endofcontent/EventInstanceMatch3EndOfContent.h"
#include "game/events/match3/EventCounterProgression.h"
#include "game/events/match3/EventDestinations.h"
#include "game/events/race/EventMatch3RaceSkinData.h"
#include "game/events/sweepstakes/EventInstanceMatch3Sweepstakes.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/hud/widgets/Counter.h"
#include "game/ui/hud/win/WinPanelWindowLogic.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

namespace {

constexpr float IPAD_EVENT_PROGRESS_WIDGET_ANCHOR_SIZE_ADJUSTMENT = 50;
constexpr float kCounterFlipTime = 1.001f;

bool HasMeter(const EventInstanceMatch3& event) {
  return event.HasProgressMeterAssociatedWithEndOfMatch3Round();
}

/// The tier that the track is working on; right on a prize, still that prize's.
Shared<Sprite> TierIconOf(const EventInstanceMatch3Progression& event) {
  const PrizeTrackProcessor& track = *event.prizeTrackProcessor;
  const int node = track.GetCurrentPrizeTrackNodeIndex();
  // The node > 0 test keeps the index from falling to -1. With node 2 current and progress equal
  // to the last prize's value, node 1's icon is shown; one more unit of progress shows node 2's.
  const bool isOnPrize =
      node > 0 && track.GetProgressInPrizeTrack() == track.GetProgressValueOfLastPrizeEarned();
  return event.GetIndividualIconTierSprite(isOnPrize ? node - 1 : node);
}

// Subtracts the round's amount from the progress to find where the round began, and asks whether
// the last prize lies after that point. With progress 12 and a prize at 10, a counter of 3 means a
// start at 9, so the prize was crossed; a counter of 2 means a start at 10, so it was not. The
// larger of the two counters is taken as the amount.
bool HasRoundCrossedAPrize(const EventCounterProgression& counter) {
  const Shared<PrizeTrackProcessor> track = counter._progressionEventInstance->prizeTrackProcessor;
  if (!track) return false;
  const int progress = track->GetProgressInPrizeTrack();
  const int prize = track->GetProgressValueOfLastPrizeEarned();
  return progress >= prize &&
         progress - std::max(counter._eventCounter->value, counter._secondEventCounter->value) <
             prize;
}

}  // namespace

/// The live events' part of the win panel.
class WinPanelEvents {
 public:
  static void Show(WinPanelWindowLogic& panel);
  static void AnimateProgress(WinPanelWindowLogic& panel);
  static Routine FlipCounters(Ref<WinPanelWindowLogic> panel);
  static void CollectCounters(WinPanelWindowLogic& panel);

 private:
  static void Add(WinPanelWindowLogic& panel, const Shared<EventInstanceMatch3>& event);
  static Routine PlayOutro(Ref<WinPanelWindowLogic> panel, Ref<EventCounterProgression> counter,
                           Ref<HudPrizeAnimation> flightTemplate);
};

namespace {

// The comma expression sets the hooks during static initialisation, and the bool exists just to
// give it a place to run. The lambda turns the panel reference into the Ref that the coroutine
// keeps in its frame while it waits.
[[maybe_unused]] const bool kShowsTheEvents =
    (WinPanelWindowLogic::showEvents = WinPanelEvents::Show,
     WinPanelWindowLogic::animateEventProgress = WinPanelEvents::AnimateProgress,
     WinPanelWindowLogic::flipEventCounters =
         [](WinPanelWindowLogic& panel) { return WinPanelEvents::FlipCounters(&panel); },
     WinPanelWindowLogic::collectEventCounters = WinPanelEvents::CollectCounters, true);

}  // namespace

void WinPanelEvents::Show(WinPanelWindowLogic& panel) {
  // The flag lets the anchor grow once per panel; without it a second Show would add the height
  // again. It is set only at iPad resolution, because the && stops before the exchange otherwise.
  if (WindowManager::Instance()->isIpadResolution() && !std::exchange(panel._isAnchorGrown, true)) {
    panel._eventProgressWidgetAnchor->SetSizeDelta(
        panel._eventProgressWidgetAnchor->SizeDelta() +
        Vec2(0, IPAD_EVENT_PROGRESS_WIDGET_ANCHOR_SIZE_ADJUSTMENT));
    panel._eventProgressWidgetAnchor->SetAnchoredPosition({});
  }
  // The list is emptied before its objects are destroyed, so a repeated Show starts from no
  // counters and keeps no reference to the old ones.
  for (const auto& counter : std::exchange(panel._eventCounters, {}))
    DestroyImmediate(counter->sceneObject);
  auto events = Service::Get<EventService>()->GetSortedActiveMatch3Events();
  // Works on a local copy, so the service's own order is untouched. The reversed order also
  // becomes the order in which counters are added and later flipped.
  std::ranges::reverse(events);
  for (const Shared<EventInstanceMatch3>& event : events) {
    // An event is left out only when it is both over and at full progress. One that ended short of
    // the maximum, or reached it while still running, is still shown.
    if (!event->HasEventCompleted(Service::Get<TimeService>()->UtcNow()) ||
        !event->HasEventReachedMaxProgress())
      Add(panel, event);
  }
}

void WinPanelEvents::Add(WinPanelWindowLogic& panel, const Shared<EventInstanceMatch3>& event) {
  // Recording the counter in the panel's list is what lets the flip and the outro find it later.
  const auto addCounter = [&](Shared<Sprite> icon, int value, Ref<SceneObject> flight,
                              int secondValue) {
    panel._eventCounters
        .emplace_back(Instantiate(panel._eventCounterPrefab, panel._counterLayoutGroup->transform)
                          ->GetComponent<EventCounterProgression>())
        ->Initialize(event, std::move(icon), value, flight, secondValue);
  };
  // An event whose meter has no widget falls through to the branches below rather than being
  // dropped.
  if (HasMeter(*event) && event->HasProgressWidget(false)) {
    panel._eventProgressMeterGroup->SetActive(true);
    event->AttachProgressWidgetToWinPopup(panel._eventProgressWidgetAnchor,
                                          panel._eventPrizeSpawnPoint);
    // A sweepstakes event shows its meter but gets no counter, so it has no outro either.
    if (event.Is<EventInstanceMatch3Sweepstakes>()) return;
    const auto progression = event.As<EventInstanceMatch3Progression>();
    const auto spawner = event.As<EventInstanceMatch3CollectibleSpawner>();
    if (progression && progression->firstTimeWinAmount >= 1 &&
        !progression->progressionEventData->dontShowFTWWidgets) {
      addCounter(TierIconOf(*progression), progression->firstTimeWinAmount,
                 progression->winPanelHudAnimation, 0);
    } else if (spawner && spawner->itemsCollectedInRound > 0) {
      // The collected items are the first value and the spawner's progress the second; the other
      // kinds of event pass 0 there.
      addCounter(spawner->GetCollectibleIcon(), spawner->itemsCollectedInRound,
                 spawner->spawnerWinPanelHudAnimation, spawner->GetProgressMade());
    }
  } else if (event.Is<EventInstanceMatch3EndOfContent>()) {
    panel._snowflake->SetActive(false);
    panel._endOfContentKey->SetActive(true);
  } else if (const auto race = event.As<EventInstanceMatch3Race>()) {
    if (const auto skin = race->raceSkinData())
      addCounter(skin->collectionSprite(), race->itemsCollectedInRound,
                 skin->winPanelHudAnimation(), 0);
  }
}

void WinPanelEvents::AnimateProgress(WinPanelWindowLogic&) {
  // Events that ask for a delay are skipped here; those with a flying counter get the same call
  // from PlayOutro when the flight first hits.
  for (const auto& event : Service::Get<EventService>()->GetActiveMatch3Events()) {
    if (HasMeter(*event) && !event->delayProgressWidgetAnimation())
      event->AnimateProgressWidgetOnWinPopup();
  }
}

Routine WinPanelEvents::FlipCounters(Ref<WinPanelWindowLogic> panel) {
  // Counters flip one after another, since the wait sits inside the loop: two counters with a
  // second value take about 2.002 seconds, and those without one cost no time.
  for (const Ref<EventCounterProgression>& counter : panel->_eventCounters) {
    if (!counter->useSecondCounter) continue;
    counter->ChangeVisibleCounter();
    co_await RealSeconds(kCounterFlipTime);
    counter->countersAnimator->SetEnabled(false);
  }
}

void WinPanelEvents::CollectCounters(WinPanelWindowLogic& panel) {
  for (const Ref<EventCounterProgression>& counter : panel._eventCounters) {
    // The flag makes the panel clear at most once, however many counters crossed a prize.
    if (!panel._cleanedScreen && HasRoundCrossedAPrize(*counter)) {
      panel._exitAnimator->SetTrigger("Clear");
      panel._cleanedScreen = true;
    }
    const Ref<SceneObject> flight = counter->_hudAnimationGameObject;
    // A counter with no flight object, or one lacking the animation component, starts no outro.
    // The others run as separate routines, so their flights overlap instead of queueing.
    if (const auto animation = flight ? flight->GetComponent<HudPrizeAnimation>() : nullptr)
      panel.StartRoutine(PlayOutro(&panel, counter, animation));
  }
}

Routine WinPanelEvents::PlayOutro(Ref<WinPanelWindowLogic> panel,
                                  Ref<EventCounterProgression> counter,
                                  Ref<HudPrizeAnimation> flightTemplate) {
  co_await RealSeconds(panel->_eventDelayInSeconds);  // The level's clock stands still here.
  counter->countersAnimator->SetEnabled(false);
  const Shared<EventInstanceMatch3> event = counter->_progressionEventInstance;
  const Ref<HudPrizeAnimation> flight = panel->CreateFlight(flightTemplate);
  // This kind of flight needs its event before it is played; an event that is no progression
  // leaves it null.
  if (const auto progress = flight.As<EventProgressHudPrizeAnimation>())
    progress->progressionEventInstance = event.As<EventInstanceMatch3Progression>();

  const auto race = event.As<EventInstanceMatch3Race>();
  // The second value takes off only for a spawner whose counter uses it; otherwise the first one
  // does.
  const bool showsSecond =
      event.Is<EventInstanceMatch3CollectibleSpawner>() && counter->useSecondCounter;
  Action<> onFirstHit;
  // The event is captured by value so that it stays alive until the hit, which may come after this
  // routine has ended. A race leaves the action empty.
  if (!race) onFirstHit = [event] { event->AnimateProgressWidgetOnWinPopup(); };
  panel->PlayCollectResourceAnimation(
      flight, counter->_eventCounterImage,
      showsSecond ? counter->_secondEventCounter : counter->_eventCounter, onFirstHit);
  if (const auto skin = race ? race->raceSkinData() : nullptr)
    AudioManager::Play(skin->stampFlyDownAudioKey());
}

}  // namespace quillmoor
