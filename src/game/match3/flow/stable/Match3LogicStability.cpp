// The part of Match3Logic that decides when the board is stable, and tells everyone.

#include "game/match3/flow/Match3Configuration.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/MatchesFinder.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {
namespace {

/// Whether a tile is moving, breaking or going, or has something left to do.
bool IsAnyTileBusy() {
  // The list can hold references to tiles that are gone, hence the test before each use. Inactive
  // tiles do not hold the board up.
  return std::ranges::any_of(AbstractTile::allInstantiatedTiles, [](Ref<AbstractTile> tile) {
    return tile && tile->sceneObject->ActiveInHierarchy() &&
           (!tile->IsStable() || tile->HasDelayedAction() ||
            (tile->gravity && tile->gravity->isAboutToFall()));
  });
}

/// Starts the handlers together and waits for them all. One that fails or dies is not waited for.
Routine RunGroup(std::vector<OnEventAction> handlers) {
  const auto unfinished = MakeShared<std::map<int, OnEventAction>>();
  for (int index = 0; index < std::ssize(handlers); ++index) {
    const auto finish = [unfinished, index] { unfinished->erase(index); };
    // The entry goes in before the handler is called, because a handler may finish at once.
    // Entered afterwards, it would miss its own erasure and the wait would go on.
    unfinished->emplace(index, handlers[index]);
    if (!Guarded("a stable-board handler", [&] { handlers[index](finish); })) finish();
  }
  co_await While([unfinished] {
    return std::ranges::any_of(*unfinished, [](const auto& entry) { return bool(entry.second); });
  });
}

}  // namespace

void Match3Logic::SetIsBoardStable(bool stable) {
  // Setting the value that the flag already has raises nothing, so callers may repeat themselves
  // freely.
  if (std::exchange(_isBoardStable, stable) == stable) return;
  stable ? RaiseOnStableBoard() : OnUnstableBoard();
}

void Match3Logic::SetStabilityCooldownTimer(float seconds, const void* holder) {
  if (seconds <= 0) return;
  float& cooldown = holder ? _heldCooldowns[holder] : _stabilityCooldownTimer;
  // A cooldown is extended but not shortened: with 0.5 s left, a request for 0.3 s changes nothing
  // and one for 0.8 s makes it 0.8 s. A new holder starts from 0.
  cooldown = std::max(cooldown, seconds);
  // Written directly rather than through `SetIsBoardStable`, so `OnUnstableBoard` is not called
  // here. The next change to true still raises the stable-board sequence.
  _isBoardStable = false;
}

void Match3Logic::ReleaseStabilityCooldown(const void* holder) {
  // A holder whose cooldown has already run out has nothing to erase and starts no check.
  // Otherwise the check waits until the other cooldowns are over too.
  if (!_heldCooldowns.erase(holder) || IsInCooldown()) return;
  if (!isCheckingStableBoard) TryCheckStableBoard();
}

bool Match3Logic::IsInCooldown() const {
  return _stabilityCooldownTimer > 0 || !_heldCooldowns.empty();
}

void Match3Logic::Update() {
  if (!IsInCooldown()) return;
  const float elapsed = Time::DeltaTime();
  _stabilityCooldownTimer = std::max(_stabilityCooldownTimer - elapsed, 0.f);
  for (auto held = _heldCooldowns.begin(); held != _heldCooldowns.end();)
    held = (held->second -= elapsed) <= 0 ? _heldCooldowns.erase(held) : std::next(held);
  // A cooldown that began on a stable board would otherwise leave it unstable until the next move.
  if (!IsInCooldown() && !isCheckingStableBoard) TryCheckStableBoard();
}

void Match3Logic::TryCheckStableBoard() {
  // Tiles also report in while their scene is being taken down.
  if (!IsActiveAndEnabled()) return;
  // Reset even when a check is already running, so each new report makes the board stay quiet for
  // the full delay again.
  _waitTime = Match3Manager::Instance()->configuration()->checkStableBoardDelay;
  if (isCheckingStableBoard) return;
  isCheckingStableBoard = true;
  _stableBoardCheck = StartRoutine(CheckStableBoard());
  // Comes after the check is marked as running, so that a call back into this method from
  // `OnUnstableBoard` does not start a second one.
  SetIsBoardStable(false);
}

void Match3Logic::StopCheckStableBoard() {
  isCheckingStableBoard = false;
  _stableBoardCheck.Stop();
}

void Match3Logic::Unsettle() {
  SetIsBoardStable(false);
  TryCheckStableBoard();
}

Routine Match3Logic::CheckStableBoard() {
  while (true) {
    co_await EndOfFrame();
    if (!matchesFinder) continue;
    const Shared<Match3Configuration> tuning = Match3Manager::Instance()->configuration();
    // Tile activity is disregarded while the stable-board handlers run, but the loop cannot end
    // then either. Matches that the handlers cause are still found and destroyed.
    const bool isBusy = IsInCooldown() || (!_raisingStableBoard && IsAnyTileBusy());
    const bool hasMatches = matchesFinder->FindMatches();
    if (hasMatches) DestroyLastFoundMatches(tuning->cascadeMatchDelay);

    if (isBusy || hasMatches) {
      _waitTime = tuning->checkStableBoardDelay;
    } else if (!_raisingStableBoard) {
      // With a delay of 0.05 s and frames of 0.02 s, two quiet frames bring the wait down to 0.01
      // s and the third ends the loop.
      if (_waitTime <= Time::DeltaTime()) break;
      _waitTime -= Time::DeltaTime();
    }
  }
  _waitTime = 0;
  // Cleared before the board is declared stable, so that a handler which disturbs the tiles can
  // start a new check.
  isCheckingStableBoard = false;
  SetIsBoardStable(true);
}

void Match3Logic::AddToPrioritizedStableBoard(const EventPriority& priority,
                                              OnEventAction onStableBoardAction) {
  if (onStableBoardAction) _prioritizedStableBoardActions[priority].push_back(onStableBoardAction);
}

void Match3Logic::RemoveFromPrioritizedStableBoard(const OnEventAction& onStableBoardAction) {
  for (auto& [priority, handlers] : _prioritizedStableBoardActions) {
    const auto found = std::find(handlers.begin(), handlers.end(), onStableBoardAction);
    if (found == handlers.end()) continue;
    // Takes out one registration, so a handler added twice stays once. A group that is already
    // running works on its own copy and still calls a handler removed meanwhile.
    handlers.erase(found);
    return;
  }
}

void Match3Logic::RaiseOnStableBoard() {
  if (!std::exchange(_raisingStableBoard, true)) StartRoutine(RaiseStableBoardSequence());
}

Routine Match3Logic::RaiseStableBoardSequence() {
  co_await RaisePrioritized(EventMoment::Pre);
  Guarded("OnStableBoard", [] { OnStableBoard(); });
  co_await RaisePrioritized(EventMoment::Post);
  _raisingStableBoard = false;
}

Routine Match3Logic::RaisePrioritized(EventMoment moment) {
  // Groups are never erased, so handlers may come and go during the walk.
  for (const auto& [priority, handlers] : _prioritizedStableBoardActions) {
    // A group must finish before the next one starts. In the comparison the type outranks the
    // value, so High with value 5 comes before Normal with value 0.
    if (priority.moment == moment) co_await RunGroup(handlers);
  }
}

}  // namespace quillmoor
