/*
 * Runs a goal whose entries are steps, taken in list order. TileDestroyed counts on the current
 * step directly, without waiting for the display. Check does more than test: it moves the index on
 * and sets isWaiting, which ReleaseNextStep clears at the next stable board while announcing the
 * new step.
 */
#include "game/match3/levels/goals/collect/WinCollectTilesSequential.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/obstacles/ice/IceBlockerTile.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {
namespace {

bool CountsFor(const DestroyTilesPair& step, Ref<AbstractTile> tile) {
  if (!step.isByColor) return tile->tileType == step.tileType;
  // By colour, the step's kind is ignored, and ice blockers do not count even when their colour
  // fits.
  return tile->canHaveColor && tile->tileColor == step.tileColor && !tile.Is<IceBlockerTile>();
}

}  // namespace

ENGINE_DESCRIBE(WinCollectTilesSequential) { ENGINE_FIELDS(waitUntilExternal); }

void WinCollectTilesSequential::InitComponent() {
  Base::InitComponent();
  numberOfSequencesCompleted = 0;
  Match3Logic::OnStableBoard.Add(this, &Self::ReleaseNextStep);
  // Without steps, TileDestroyed returns early and would never get to the win check.
  if (destroyTiles.empty()) CheckWin();
}

void WinCollectTilesSequential::InitializeGoalInfo() {
  if (destroyTiles.empty()) return;
  CreateAndInitializeGoalInfo(std::to_string(destroyTiles.front()->Pending()), true,
                              destroyTiles.front());
}

void WinCollectTilesSequential::TileDestroyed(Ref<AbstractTile> tile) {
  if (destroyTiles.empty() || (waitUntilExternal && isWaiting)) return;
  DestroyTilesPair& step = *destroyTiles[numberOfSequencesCompleted];
  if (CountsFor(step, tile)) {
    // Counted before the display is told, so it gets the number after this tile: 5 pending and a
    // TileValue of 2 give "3" and "-2".
    step.current += tile->TileValue;
    UpdateGoalInfo(this, std::to_string(step.Pending()), fmt::format("-{}", tile->TileValue), tile);
  }
  CheckWin();
}

bool WinCollectTilesSequential::Check() {
  if (destroyTiles.empty()) return true;
  if (destroyTiles[numberOfSequencesCompleted]->Pending() > 0) return false;
  // The index stops at the last step, at 2 for three steps, so it stays valid for the methods that
  // index the list with it.
  if (numberOfSequencesCompleted + 1 == std::ssize(destroyTiles)) {
    StopListeningToTiles();
    return true;
  }
  ++numberOfSequencesCompleted;
  isWaiting = true;
  return false;
}

void WinCollectTilesSequential::ReleaseNextStep() {
  // Clearing the flag here raises the event once per finished step, however often the board comes
  // to rest.
  if (std::exchange(isWaiting, false)) OnStepReleased(this, numberOfSequencesCompleted);
}

ValueList WinCollectTilesSequential::GetCondition() const {
  return {destroyTiles.empty() ? Value() : Value(destroyTiles[numberOfSequencesCompleted])};
}

WinConditionStatusData WinCollectTilesSequential::GetWinConditionStatus() const {
  return destroyTiles.empty() ? WinConditionStatusData() : StatusDataOf({destroyTiles.back()});
}

}  // namespace quillmoor
