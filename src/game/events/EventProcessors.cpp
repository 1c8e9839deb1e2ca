/*
 * Carries out the rewards that belong to live events: level progress, draw tickets and draw wins.
 * A table ties each transaction type to a coroutine that waits a frame, finds the running event
 * through the event service and returns whether the reward was accepted. Analytics come last and
 * are optional, so a missing analytics service does not fail a reward.
 */
#include "game/economy/rewards/RewardProcessor.h"
#include "game/economy/rewards/records/EventRewards.h"
#include "game/events/EventService.h"
#include "game/events/progression/EventInstanceMatch3Progression.h"
#include "game/events/sweepstakes/EventInstanceMatch3Sweepstakes.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

namespace {

/// The event that counts the reward, while it runs; else none.
Shared<EventInstanceMatch3> RunningEvent(const EventRewardData& reward) {
  const auto events = Service::Get<EventService>();
  return events ? events->GetActiveEventInstance(reward.eventId).As<EventInstanceMatch3>()
                : nullptr;
}

// Sends progress as a fraction of the goal, so 3 of 12 is sent as 0.25. Both numbers are converted
// first, as integer division would give 0, and a goal of 0 is sent as 0 instead of dividing by it.
void ReportProgress(ZuraService& zura, const EventInstanceMatch3& event, int progress, int goal) {
  zura.SendEventUpdateProgressEvent(event.zuraId, goal == 0 ? 0 : float(progress) / float(goal),
                                    "progress");
}

Task<bool> GrantProgress(Shared<EventMatch3ProgressRewardData> reward) {
  co_await NextFrame();
  const auto event = RunningEvent(*reward);
  const int amount = reward->GetRewardCount();
  // A level that made no progress, such as a count of 0, grants nothing and counts as not
  // accepted.
  if (amount < 1) co_return false;
  event->AddProgressCurrency(amount);

  const auto zura = Service::Get<ZuraService>();
  if (!zura) co_return true;
  const auto progression = event.As<EventInstanceMatch3Progression>();
  // A progression event reports earned currency only if its data says that it gives some; other
  // kinds of event report it in each case.
  if (!progression || progression->progressionEventData->eventGivesCurrency)
    zura->SendEventCurrencyEarnedEvent(reward);
  // Draws are left out here because ReportTicket sends their progress.
  if (const auto track = event->prizeTrackProcessor;
      track && !event.Is<EventInstanceMatch3Sweepstakes>()) {
    ReportProgress(*zura, *event, track->GetProgressInPrizeTrack(),
                   track->GetProgressValueOfLastPrizeInTrack());
  }
  co_return true;
}

Task<bool> ReportTicket(Shared<EventSweepstakesTicketRewardData> reward) {
  co_await NextFrame();
  const auto event = RunningEvent(*reward).As<EventInstanceMatch3Sweepstakes>();
  // Fails when the event no longer runs or is not a draw. Past this point the result is true,
  // since only reporting is left.
  if (!event) co_return false;

  const auto zura = Service::Get<ZuraService>();
  if (!zura) co_return true;
  const auto track = event->ticketTrack();
  if (!track) co_return true;
  const int tickets = event->TicketResourceCustomValueProvider();
  zura->SendEventSweepstakesTicketEarnedEvent(event->progressCurrencyRewardData(), reward,
                                              track->prizeTrackData()->currencyToUse(),
                                              track->GetProgressInPrizeTrack(), tickets);
  ReportProgress(*zura, *event, track->raw(), track->max());
  co_return true;
}

/// The event service hears of a win directly, so there is nothing left to change.
Task<bool> AcceptWin(Shared<ITransaction>) {
  co_await NextFrame();
  co_return true;
}

// A coroutine's parameter must fit the reward class that returns the type beside it.
const RewardProcessor kProcessors[] = {
    {TransactionType::EventMatch3Progress, GrantProgress},
    {TransactionType::EventSweepstakesTicket, ReportTicket},
    {TransactionType::SweepstakesWinner, AcceptWin},
};

}  // namespace

}  // namespace quillmoor
