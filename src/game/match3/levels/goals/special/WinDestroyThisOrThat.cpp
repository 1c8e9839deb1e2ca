/*
 * Tracks two lists of tile entries side by side and wins when either is complete. A destroyed tile
 * is counted in a callback passed to the turn director, first against option A and then against
 * option B, and the win is checked after both. Progress queries pick one option to report, whereas
 * the status covers the entries of both.
 */
#include "game/match3/levels/goals/special/WinDestroyThisOrThat.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/goals/collect/AbstractCollectGoal.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {
namespace {

bool IsComplete(const DestroyTilesList& option) {
  // An empty option must be ruled out first, since all_of holds for an empty list and the goal
  // would be won at once.
  return !option.empty() &&
         std::ranges::all_of(option, [](const auto& entry) { return entry->Pending() <= 0; });
}

/// Answers whether the tile counted for every entry.
bool CountTile(const DestroyTilesList& option, const AbstractTile& tile) {
  std::size_t counted = 0;
  for (const Shared<DestroyTilesPair>& entry : option) {
    if (entry->isByColor ? entry->tileColor != tile.tileColor : entry->tileType != tile.tileType)
      continue;
    // One tile may count for several entries, such as one by colour and one by type, and adds its
    // TileValue to each. The sum is not capped, so Pending is compared with <= 0.
    entry->current += tile.TileValue;
    ++counted;
    WinDestroyThisOrThat::OnThisOrThatDestroyedObjectiveTiles(entry);
  }
  return counted == option.size();
}

}  // namespace

ENGINE_DESCRIBE(WinDestroyThisOrThat) { ENGINE_FIELDS(destroyTilesOptionA, destroyTilesOptionB); }

void WinDestroyThisOrThat::InitComponent() {
  Base::InitComponent();
  if (!GetComponent<ObjectiveHelper>())
    AddComponent<ObjectiveHelper>()->SetObjetive(
        AbstractCollectGoal::ObjectiveTilesOf(AllEntries()));
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleOnAnyTileDestroyed);
}

// The displays count on copies of the entries, from the tiles that fly to them.
void WinDestroyThisOrThat::InitializeGoalInfo() {
  for (const Shared<DestroyTilesPair>& entry : AllEntries()) {
    entry->totalNumberRequired = entry->numberRequired;
    CreateAndInitializeGoalInfo(std::to_string(entry->Pending()), true, entry);
  }
}

DestroyTilesList WinDestroyThisOrThat::AllEntries() const {
  // Copies the list but shares the entries, so what InitializeGoalInfo writes through it reaches
  // the options themselves.
  DestroyTilesList entries = destroyTilesOptionA;
  entries.insert(entries.end(), destroyTilesOptionB.begin(), destroyTilesOptionB.end());
  return entries;
}

void WinDestroyThisOrThat::HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) {
  // Nothing is counted yet at this point. The callback dereferences the tile, so the tile must
  // still exist when it runs.
  Match3Manager::Instance()->match3TurnDirector->LockDestroyTurn(
      this, TurnStates::Basic, 0,
      Bind(this, [this, tile] { UpdateTileDestroyPairsThisOrThat(tile); }));
}

void WinDestroyThisOrThat::UpdateTileDestroyPairsThisOrThat(Ref<AbstractTile> tile) {
  if (CountTile(destroyTilesOptionA, *tile)) OnThisOrThatDestroyedOptionA(destroyTilesOptionA);
  if (CountTile(destroyTilesOptionB, *tile)) OnThisOrThatDestroyedOptionB(destroyTilesOptionB);
  CheckWin();
}

bool WinDestroyThisOrThat::CheckAtLeastOneOptionDestroyed() const {
  return IsComplete(destroyTilesOptionA) || IsComplete(destroyTilesOptionB);
}

WinDestroyThisOrThat::Tally WinDestroyThisOrThat::CalculateCurrentVsTotal(
    std::string_view identifier) const {
  const auto tallyOf = [&](const DestroyTilesList& option) {
    Tally tally;
    for (const auto& entry : AbstractCollectGoal::RangeOf(option, identifier)) {
      tally.current += entry->current;
      tally.total += entry->numberRequired;
    }
    return tally;
  };
  const Tally a = tallyOf(destroyTilesOptionA), b = tallyOf(destroyTilesOptionB);
  // An option without a total cannot be divided, so the other one is reported; if both are zero,
  // the result is zero of zero.
  if (a.total == 0 || b.total == 0) return a.total > 0 ? a : b;
  // Compares shares, not counts: 3 of 10 against 2 of 4 reports the second, as 0.5 beats 0.3. A
  // tie goes to option B.
  return Fraction(a.current, a.total) > Fraction(b.current, b.total) ? a : b;
}

int WinDestroyThisOrThat::GetTotalObjectiveCount(std::string_view identifier) const {
  return CalculateCurrentVsTotal(identifier).total;
}

int WinDestroyThisOrThat::GetCollectedCount(std::string_view identifier) const {
  return CalculateCurrentVsTotal(identifier).current;
}

AbstractWinCondition::Status WinDestroyThisOrThat::winConditionStatus() const {
  return AbstractCollectGoal::StatusOf(AllEntries());
}

}  // namespace quillmoor
