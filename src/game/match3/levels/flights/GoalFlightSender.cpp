/*
 * Keeps the shared bookkeeping of senders that fly copies to a goal's display. Enabling subscribes
 * to the game's events, and a win, a free fall or a direct call ends that again. A derived sender
 * calls `BeginFlight` before it launches a copy and `EndFlight` when it lands. The two must
 * balance, because `DelayedDisable` waits for `fakeTilesFlying` to fall to zero.
 */
#include "game/match3/levels/flights/GoalFlightSender.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"

namespace quillmoor {
namespace {

constexpr float kArriveEffectSeconds = 5;

}  // namespace

ENGINE_DESCRIBE(TravelToUISpeeds) {
  ENGINE_FIELDS(travelSpeed, shrinkDuration, finalScale, arcHeight, popoutDuration, popoutScale);
}

ENGINE_DESCRIBE(GoalFlightSender) {
  ENGINE_FIELDS(arriveEffectPrefab, specificTargetToFlyTo, animBulkDurations);
}

void GoalFlightSender::Enable() {
  SetEnabled(true);
  // Unsubscribing first keeps a second `Enable` from registering the handlers twice.
  Unsubscribe();
  Subscribe();
}

void GoalFlightSender::Disable() {
  SetEnabled(false);
  Unsubscribe();
}

void GoalFlightSender::Subscribe() {
  Match3Logic::OnWinGame.Add(this, &Self::Disable);
  Match3Logic::OnFreeFallStateEnter.Add(this, &Self::Disable);
  Match3Logic::OnStableBoard.Add(this, &Self::HandleOnStableBoard);
}

void GoalFlightSender::Unsubscribe() {
  RemoveAll(this, Match3Logic::OnWinGame, Match3Logic::OnFreeFallStateEnter,
            Match3Logic::OnStableBoard);
}

Routine GoalFlightSender::DelayedDisable() {
  // Events raised later in this frame still reach the sender. After that it hears no new ones, but
  // stays enabled until the copies in the air have landed.
  co_await EndOfFrame();
  Unsubscribe();
  co_await While([this] { return fakeTilesFlying > 0; });
  SetEnabled(false);
}

TweenMoveProperties GoalFlightSender::BeginFlight(const TravelToUISpeeds& speeds,
                                                  float extraDelay) {
  const TweenMoveProperties flight{.moveSpeed = speeds.travelSpeed,
                                   .moveDelay = speeds.popoutDuration + extraDelay,
                                   .scaleUpOffsetPos = speeds.arcHeight,
                                   .scaleSpeed = speeds.shrinkDuration,
                                   .scaleMultiplier = speeds.popoutScale,
                                   .finalScaleMultiplier = speeds.finalScale};
  ++fakeTilesFlying;
  // With the default speeds and no extra delay the cooldown is 0.25 + 1.5 = 1.75.
  Match3Manager::Instance()->logic->SetStabilityCooldownTimer(flight.moveDelay + flight.moveSpeed);
  return flight;
}

void GoalFlightSender::EndFlight() {
  // The count drops before the early return, so a flight without an arrival effect is still
  // counted out.
  --fakeTilesFlying;
  if (!arriveEffectPrefab) return;
  Destroy(Instantiate(arriveEffectPrefab, TargetPosition(), kNoRotation,
                      Match3Manager::Instance()->fxPool),
          kArriveEffectSeconds);
}

Vec3 GoalFlightSender::TargetPosition() const {
  return (specificTargetToFlyTo ? specificTargetToFlyTo : transform)->Position();
}

Vec3 GoalFlightSender::Destination() const {
  return TileFlights::UIPointToGamePoint(TargetPosition());
}

}  // namespace quillmoor
