/*
 * Plays the level by itself through the board events. StartTest only waits for the board to show;
 * the show handler then takes the win and lose locks, forces the time scale and listens for stable
 * boards. On a stable board LogicChain waits for input, then either starts SwitcherControl, which
 * fires groups of swaps, or ends the test and gives the locks back. The counters and
 * `isDoingSwitches` are shared by these routines, so LogicChain resets the per-board count before
 * it starts a new SwitcherControl.
 */
#include "game/debug/testers/ZRAutoMatcherTester.h"

#include <limits>

#include "engine/loop/Application.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "engine/system/Random.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/matching/moves/PossibleMatchesController.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TriggerTile.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRAutoMatcherTesterBase) {
  ENGINE_FIELDS(switchesBeforeStoppingForStableBoard, switchesBeforeTheGameCanBeEnded,
                secondsBeforeTestCanFinish, canWinOnTestEnd, canLoseOnTestEnd,
                maxSwitchesAtTheSameTime, chanceToDoFailSwitch, chanceToIncludeTriggers,
                timeBetweenSwitchesGroup, testColliderOfTileToSwap,
                testCollidersOfAllTilesOnStableBoard, disableSpawnersMasks, forcedTimeScale);
}
ENGINE_DESCRIBE(ZRAutoMatcherTester) {}
ENGINE_DESCRIBE(ZRAutoMatcherTesterForDatAcquisition) {}

namespace {

// One trigger tile among the match's tiles is enough.
bool IsTrigger(const PossibleMatch& match) {
  return std::ranges::any_of(match.matcheableTiles,
                             [](const Ref<AbstractTile>& tile) { return tile.Is<TriggerTile>(); });
}

/// The tile beside the moved one in its direction; none for a tap.
Ref<AbstractTile> DestinationOf(const PossibleMatch& match) {
  if (!match.toMoveTile || match.directionToMove == DirectionToMoveTile::None) return nullptr;
  const auto piece = match.toMoveTile->BoardPiece();
  if (!piece) return nullptr;
  // Up has no case of its own: it keeps this starting value, Top.
  LinkType link = LinkType::Top;
  switch (match.directionToMove) {
    case DirectionToMoveTile::Right:
      link = LinkType::Right;
      break;
    case DirectionToMoveTile::Down:
      link = LinkType::Bottom;
      break;
    case DirectionToMoveTile::Left:
      link = LinkType::Left;
      break;
    default:
      break;
  }
  const auto neighbour = piece->GetNeighbor(link);
  // Null at the edge of the board or over an empty piece, so callers must treat a missing
  // destination as normal.
  return neighbour ? neighbour->Tile() : nullptr;
}

// Tells whether two matches would disturb each other within a group. A swap also displaces the
// tile at its destination, so that tile counts as used: if A moves a tile onto tile 7 and B
// matches with tile 7, they share it, and B has to wait for a later group.
bool ShareTiles(const PossibleMatch& a, const PossibleMatch& b) {
  const Ref<AbstractTile> destinationA = DestinationOf(a);
  const Ref<AbstractTile> destinationB = DestinationOf(b);
  // Without a destination on either side the matches count as sharing, so a group holds at most
  // one tap.
  if (!destinationA && !destinationB) return true;  // two taps
  for (const auto& tile : a.matcheableTiles) {
    if (std::ranges::count(b.matcheableTiles, tile) || tile == destinationB) return true;
  }
  return destinationA && std::ranges::count(b.matcheableTiles, destinationA) > 0;
}

// Matches are kept while the board plays on, so their tiles may be gone by the time one is picked.
bool IsStillValid(const PossibleMatch& match) {
  return match.toMoveTile &&
         std::ranges::all_of(match.matcheableTiles, [](const auto& tile) { return bool(tile); });
}

// The check for a board piece comes last but matters: LaunchRandomSwitch asks that piece for its
// neighbours without testing it again.
bool CanSwapRandomly(const Ref<AbstractTile>& tile) {
  return tile && tile->CanBeMatched() && tile->IsUserMoveable() && tile->canHaveColor &&
         tile->BoardPiece();
}

}  // namespace

void ZRAutoMatcherTesterBase::StartTest() {
  chosenPossibleMatches.clear();
  currentSwitchesSinceStableBoard = _currentTotalSwitches = 0;
  currentTotalSeconds = 0;
  // A SwitcherControl stopped midway leaves this flag set, so a new test clears it.
  isDoingSwitches = false;
  _finished = false;
  Match3Logic::OnShowBoard.Add(this, &ZRAutoMatcherTesterBase::HandleOnShowBoard);
}

void ZRAutoMatcherTesterBase::StopTest() {
  // Puts back the scale that the show handler saved; it is 1 if no board has shown yet.
  Time::SetScale(originalTimeScale);
  Match3Logic::OnShowBoard.Remove(this, &ZRAutoMatcherTesterBase::HandleOnShowBoard);
  Match3Logic::OnStableBoard.Remove(this, &ZRAutoMatcherTesterBase::HandleOnStableBoard);
  WinLoseUnlockerControl();
}

// The level's conditions may come after its board shows: the locks are then taken at the first
// stable board.
void ZRAutoMatcherTesterBase::TakeLocks() {
  if (_holdsLocks || _finished || !Match3Manager::IsInstanceValid()) return;
  const auto manager = Match3Manager::Instance();
  const auto win = manager->WinConditions();
  const auto lose = manager->LoseCondition();
  // Both conditions must exist before either is locked, so that `_holdsLocks` stands for the pair
  // and the unlocking can treat them together.
  if (!win || !lose) return;
  win->Lock(this);
  lose->Lock(this);
  _holdsLocks = true;
}

void ZRAutoMatcherTesterBase::HandleOnShowBoard(float, float) {
  TakeLocks();
  initialTimeOnStart = Time::UnscaledNow();
  // Read before the forced scale is set below, or StopTest would have nothing to go back to.
  originalTimeScale = Time::Scale();
  if (LiftsFrameCap() && forcedTimeScale > 1.0f)
    Application::SetTargetFrameRate(std::numeric_limits<int>::max());
  Time::SetScale(forcedTimeScale);
  // Removing first keeps a single subscription when boards show more than once; a second one would
  // start LogicChain twice for each stable board.
  Match3Logic::OnStableBoard.Remove(this, &ZRAutoMatcherTesterBase::HandleOnStableBoard);
  Match3Logic::OnStableBoard.Add(this, &ZRAutoMatcherTesterBase::HandleOnStableBoard);
}

void ZRAutoMatcherTesterBase::HandleOnStableBoard() {
  TakeLocks();
  StartRoutine(LogicChain());
  if (testCollidersOfAllTilesOnStableBoard) TestAllTileColliders();
}

Ref<AbstractTile> ZRAutoMatcherTesterBase::TestTileCollider(Ref<AbstractTile> tile) {
  if (!tile) return nullptr;
  constexpr float kInFront = 10;
  constexpr float kReach = 500;
  // The ray starts 10 units before the tile on the z axis: for a tile at z 0 it starts at z -10.
  // The collider may sit on a child object, so the tile is looked up through its parents. Whatever
  // lies in front of the tile is met first, and the result is then that other tile, or null.
  const Ray ray{tile->transform->Position() - Vec3(0, 0, kInFront), kForward};
  const std::optional<RaycastHit> hit = Physics::Raycast(ray, kReach);
  return hit && hit->collider ? hit->collider->sceneObject->GetComponentInParent<AbstractTile>()
                              : nullptr;
}

int ZRAutoMatcherTesterBase::TestAllTileColliders() {
  if (!Match3Manager::IsInstanceValid()) return 0;
  int met = 0;
  for (const Ref<AbstractTile>& tile : Match3Manager::Instance()->gameBoard()->GetAllTilesInBoard())
    if (tile && TestTileCollider(tile) == tile) ++met;
  return met;
}

Routine ZRAutoMatcherTesterBase::LogicChain() {
  // The manager is looked up afresh on each check, since the level may go away while the routine
  // waits. Without an input object there is nothing to wait for.
  const auto switchInput = [] {
    return Match3Manager::IsInstanceValid() ? Match3Manager::Instance()->tileSwitchInput : nullptr;
  };
  // A tester that guards its swaps also waits here until the running SwitcherControl is done, so
  // two never fire at once; one that does not guard may have them overlap.
  while ((switchInput() && !switchInput()->IsInputEnabled()) ||
         (GuardsSwitchesInProgress() && isDoingSwitches)) {
    co_await NextFrame();
  }
  currentSwitchesSinceStableBoard = 0;
  currentTotalSeconds = Time::UnscaledNow() - initialTimeOnStart;
  // Reaching either limit ends the test. With limits of 100 swaps and 180 seconds, 100 swaps after
  // 20 seconds end it, and so do 180 seconds with only 40 swaps. This is decided on a stable
  // board, not in the middle of a cascade.
  if (_currentTotalSwitches < switchesBeforeTheGameCanBeEnded &&
      currentTotalSeconds < secondsBeforeTestCanFinish) {
    StartRoutine(SwitcherControl());
    co_return;
  }
  WinLoseUnlockerControl();
  Match3Logic::OnStableBoard.Remove(this, &ZRAutoMatcherTesterBase::HandleOnStableBoard);
}

// The test's end gives the level its ending back: a tester that held its locks for ever would
// leave a level that can never be won or lost, and a data run that never completes.
void ZRAutoMatcherTesterBase::WinLoseUnlockerControl() {
  // Set before the early return, so that TakeLocks refuses from now on even if no lock was ever
  // held.
  _finished = true;
  if (!_holdsLocks || !Match3Manager::IsInstanceValid()) return;
  const auto manager = Match3Manager::Instance();
  if (const auto win = manager->WinConditions()) win->Unlock(this);
  if (const auto lose = manager->LoseCondition()) lose->Unlock(this);
  _holdsLocks = false;
}

// Fires groups of swaps with a pause between them until the limit for this stable board is met.
// The group size is drawn once and holds for all groups of this run; a maximum below 1 gives
// groups of one.
Routine ZRAutoMatcherTesterBase::SwitcherControl() {
  PossibleMatchList list;
  isDoingSwitches = true;
  const int groupSize =
      maxSwitchesAtTheSameTime < 1 ? 1 : Random::Range(1, maxSwitchesAtTheSameTime + 1);
  while (true) {
    // Checked between groups only, so a group can pass the limit: with a limit of 5 and groups of
    // 3 successful swaps the count goes 3, 6, and then stops. A limit of 0 fires nothing.
    if (currentSwitchesSinceStableBoard >= switchesBeforeStoppingForStableBoard) break;
    if (!Match3Manager::IsInstanceValid()) break;
    const auto manager = Match3Manager::Instance();
    for (int i = 0; i < groupSize; ++i) {
      const float roll = Random::Range(0.f, 100.f);
      // With a chance of 20, rolls above 80 make a random swap and the others look for a real
      // match.
      if (roll > 100 - chanceToDoFailSwitch) {
        LaunchRandomSwitch();
        continue;
      }
      PossibleMatchList found;
      manager->matchesController->FindPossibleMatches(found);
      list.insert(list.end(), found.begin(), found.end());
      while (const std::optional<PossibleMatch> pick = PossibleMatchChooser(list)) {
        // The chooser leaves `list` unchanged, and `list` outlives the group while the chosen
        // matches are cleared. The pick and its duplicates from earlier searches are therefore
        // removed here, or stale copies would be offered again in later groups.
        std::erase_if(list, [&](const PossibleMatch& entry) {
          return entry.toMoveTile == pick->toMoveTile &&
                 entry.directionToMove == pick->directionToMove;
        });
        // A refused move is followed by another pick, until one succeeds or the chooser has none
        // left.
        if (LaunchMatchSwitch(*pick)) break;
      }
    }
    chosenPossibleMatches.clear();
    co_await Seconds(timeBetweenSwitchesGroup);
    currentTotalSeconds = Time::FixedNow() - initialTimeOnStart;
    if (_currentTotalSwitches >= switchesBeforeTheGameCanBeEnded &&
        currentTotalSeconds >= secondsBeforeTestCanFinish) {
      break;
    }
  }
  isDoingSwitches = false;
}

std::optional<PossibleMatch> ZRAutoMatcherTesterBase::PossibleMatchChooser(
    PossibleMatchList& list) {
  PossibleMatchList triggers;
  PossibleMatchList plain;
  for (const PossibleMatch& match : list) (IsTrigger(match) ? triggers : plain).push_back(match);
  // Drops what collides with a match already picked in this group. The match itself goes too, as
  // it shares its own tiles.
  for (const PossibleMatch& chosen : chosenPossibleMatches) {
    for (PossibleMatchList* kind : {&triggers, &plain}) {
      std::erase_if(*kind, [&](const PossibleMatch& match) {
        return match.matcheableTiles.empty() || ShareTiles(match, chosen);
      });
    }
  }
  while (!triggers.empty() || !plain.empty()) {
    const float roll = Random::Range(0.f, 100.f);
    // With a chance of 30, rolls above 70 take a trigger match if there is one. When one kind has
    // run out the other is used whatever the roll, and the loop's condition ensures that the
    // chosen list is not empty.
    PossibleMatchList& from =
        (roll > 100 - chanceToIncludeTriggers && !triggers.empty()) || plain.empty() ? triggers
                                                                                     : plain;
    const std::size_t index = Random::Index(from.size());
    PossibleMatch pick = from[index];
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
    if (!IsStillValid(pick)) continue;
    // Remembered before the move is tried, so even a refused move keeps its tiles out of the rest
    // of the group.
    chosenPossibleMatches.push_back(pick);
    return pick;
  }
  return std::nullopt;
}

bool ZRAutoMatcherTesterBase::LaunchMatchSwitch(const PossibleMatch& possibleMatch) {
  if (testColliderOfTileToSwap) TestTileCollider(possibleMatch.toMoveTile);
  // A tap has no direction, but the move call needs one, so Up is passed.
  const DirectionToMoveTile direction = possibleMatch.directionToMove == DirectionToMoveTile::None
                                            ? DirectionToMoveTile::Up
                                            : possibleMatch.directionToMove;
  const bool moved = Match3Manager::Instance()->boardAnimations->TryToMoveTile(
      possibleMatch.toMoveTile, ToTileMoveDirection(direction));
  if (moved) {
    ++currentSwitchesSinceStableBoard;
    ++_currentTotalSwitches;
  }
  return moved;
}

// Tries one random neighbour of a random tile. If there is none, or the board refuses the swap,
// the tile leaves the candidates and another is drawn, so the search ends even on a board where
// nothing can move.
void ZRAutoMatcherTesterBase::LaunchRandomSwitch() {
  const auto manager = Match3Manager::Instance();
  TileList candidates;
  for (const Ref<AbstractTile>& tile : manager->gameBoard()->GetAllTilesInBoard()) {
    if (CanSwapRandomly(tile)) candidates.push_back(tile);
  }
  while (!candidates.empty()) {
    const std::size_t index = Random::Index(candidates.size());
    const Ref<AbstractTile> candidate = candidates[index];
    TileList neighbours;
    for (const LinkType side : {LinkType::Top, LinkType::Right, LinkType::Bottom, LinkType::Left}) {
      const auto piece = candidate->BoardPiece()->GetNeighbor(side);
      if (piece && CanSwapRandomly(piece->Tile())) neighbours.push_back(piece->Tile());
    }
    const Ref<AbstractTile> neighbour =
        neighbours.empty() ? nullptr : neighbours[Random::Index(neighbours.size())];
    if (neighbour && manager->boardAnimations->TryToMoveTile(candidate, neighbour)) {
      if (testColliderOfTileToSwap) {
        TestTileCollider(candidate);
        TestTileCollider(neighbour);
      }
      break;
    }
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
  }
  // Counted even when no pair moved, unlike in LaunchMatchSwitch, so that SwitcherControl still
  // gets nearer to its limit on a stuck board.
  ++currentSwitchesSinceStableBoard;
  ++_currentTotalSwitches;
}

void ZRAutoMatcherTesterForDatAcquisition::Init() {
  // The number of swaps can no longer end the test in practice; the time limit still can.
  switchesBeforeTheGameCanBeEnded = std::numeric_limits<int>::max();
  StartTest();
}

void ZRAutoMatcherTesterForDatAcquisition::Terminate() {
  // The routines stop first, so that none wakes to swap tiles after the locks and the time scale
  // are given back.
  StopAllRoutines();
  StopTest();
}

}  // namespace quillmoor
