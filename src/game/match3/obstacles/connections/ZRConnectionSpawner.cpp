/*
 * Removes linked connection tiles in batches whenever the board comes to rest. Static tile events
 * keep connectionTiles up to date, and a stable board starts CheckTilesGroup, which gathers and
 * locks groups that are large enough. DestroyTilesGroup then marks them in _leaving and plays the
 * first effect, and after a delay DoExitAnim sends them off one by one. At the end it destroys
 * them and asks for another stability check, which can start the next round.
 */
#include "game/match3/obstacles/connections/ZRConnectionSpawner.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/obstacles/connections/ConnectionRenderers.h"
#include "game/match3/obstacles/connections/ConnectionTiles.h"

namespace quillmoor {
namespace {

constexpr float kBeforeExitSeconds = 1.0f;
constexpr float kBetweenExitsSeconds = 0.4f;

bool IsReshuffling() {
  const auto level = Match3Manager::Instance();
  return level && level->boardShuffleController &&
         level->boardShuffleController->isBoardReshuffling;
}

// False without a level or its logic, so CheckTilesGroup goes on waiting in that case.
bool IsStable() {
  const auto level = Match3Manager::Instance();
  return level && level->logic && level->logic->IsBoardStable();
}

void ClearLinks(const ZRConnectionSpawner::TileAndBoard& entry) {
  if (entry.tile && entry.tile->Renderer()) entry.tile->Renderer()->ResetConnections();
}

}  // namespace

ENGINE_DESCRIBE(ZRConnectionSpawner) {
  ENGINE_FIELDS(allowDiagonals, minTilesToDestroy, canConnectTiles);
}

void ZRConnectionSpawner::InitComponentPreLevel() {
  ZRConnectionTile::OnCreated.Add(this, &Self::HandleOnCreated);
  ZRConnectionTile::OnDestroyed.Add(this, &Self::HandleOnDestroyed);
}

void ZRConnectionSpawner::InitComponent() {
  Match3Logic::OnStableBoard.Add(this, &Self::HandleOnStableBoard);
  Base::InitComponent();
}

void ZRConnectionSpawner::OnDestroy() {
  // These events belong to the classes and not to an instance, so they outlive the spawner and
  // must let go of it here.
  RemoveAll(this, ZRConnectionTile::OnCreated, ZRConnectionTile::OnDestroyed,
            Match3Logic::OnStableBoard);
  Base::OnDestroy();
}

void ZRConnectionSpawner::HandleOnCreated(Ref<ZRConnectionTile> tile) {
  connectionTiles.push_back(tile);
}

void ZRConnectionSpawner::HandleOnDestroyed(Ref<ZRConnectionTile> tile) {
  std::erase(connectionTiles, tile);
  _leaving.erase(tile);
}

bool ZRConnectionSpawner::ContainsTile(const std::vector<TileAndBoard>& tiles,
                                       Ref<AbstractTile> tile) {
  return std::ranges::any_of(tiles, [&](const TileAndBoard& entry) { return entry.tile == tile; });
}

// Unlocking sets fixed values and does not bring back what the flags were before the lock.
void ZRConnectionSpawner::LockTile(const TileAndBoard& entry, bool lockTile) {
  const auto& tile = entry.tile;
  if (!tile) return;
  tile->SetPendingAction(lockTile);
  tile->isDestroying = lockTile;
  tile->isTileUserMoveable = !lockTile;
  if (tile->gravity) tile->gravity->SetAffectedByGravity(!lockTile);
  if (entry.piece) entry.piece->allowTileFalling = !lockTile;
}

Routine ZRConnectionSpawner::CheckTilesGroup() {
  while (IsReshuffling() || !IsStable()) co_await NextFrame();
  std::vector<TileAndBoard> collected;
  // Walks a copy, because tiles created or destroyed during the loop change connectionTiles
  // through the handlers.
  for (const auto& tile : std::vector(connectionTiles)) {
    // A tile that an earlier removal has taken belongs to that one.
    if (!tile || _leaving.contains(tile)) continue;
    const auto group = tile->GetNearConnectionTiles(allowDiagonals);
    // Raised for small groups too, before the size test.
    OnTilesConnected(group);
    if (std::ssize(group) < minTilesToDestroy) continue;
    for (const auto& member : group) {
      // The same group can turn up again from another of its members, so a tile already collected
      // is passed over.
      if (!member || ContainsTile(collected, member) || _leaving.contains(member)) continue;
      // The cell is kept with the tile, since the sorting and the unlocking need it later.
      collected.push_back({member, member->BoardPiece()});
      LockTile(collected.back(), true);
    }
  }
  while (!canConnectTiles) co_await NextFrame();
  // Groups found in one check leave as a single batch: two groups of four make one removal of
  // eight and raise OnTilesCollected once.
  if (!collected.empty()) DestroyTilesGroup(std::move(collected));
}

void ZRConnectionSpawner::DestroyTilesGroup(std::vector<TileAndBoard> tiles) {
  for (const TileAndBoard& entry : tiles) {
    _leaving.insert(entry.tile);
    if (entry.tile && entry.tile->Renderer()) entry.tile->Renderer()->DoEffectBeforeExitAnim();
  }
  // The callback holds its own copy of the list, as the argument is gone by the time the delay
  // ends.
  tween::DelayedCall(this, kBeforeExitSeconds, [this, tiles] { StartRoutine(DoExitAnim(tiles)); });
}

// Takes the list by value, because the routine suspends and a reference could outlive its owner.
Routine ZRConnectionSpawner::DoExitAnim(std::vector<TileAndBoard> tiles) {
  while (IsReshuffling()) co_await NextFrame();
  // Row times eight minus column, sorted downwards, gives the bottom row first and left to right
  // within it: (5,0) is 40, (5,3) is 37 and (4,0) is 32. Rows stay apart while columns run from 0
  // to 7.
  const auto key = [](const TileAndBoard& entry) {
    const auto piece = entry.piece;
    return piece ? static_cast<float>(piece->BoardPosition.row) * 8.f -
                       static_cast<float>(piece->BoardPosition.col)
                 : 0.f;
  };
  std::ranges::stable_sort(tiles, std::greater{}, key);
  for (const TileAndBoard& entry : tiles) {
    ClearLinks(entry);
    if (entry.tile && entry.tile->Renderer()) entry.tile->Renderer()->DoEffectOnExitAnim();
    // The wait follows the last tile as well, so four tiles take 1.6 seconds before the
    // destruction below.
    co_await Seconds(kBetweenExitsSeconds);
  }
  for (const TileAndBoard& entry : tiles) {
    ClearLinks(entry);
    // The lock has to come off before Destroy, as it also set isDestroying.
    LockTile(entry, false);
    if (const auto& tile = entry.tile) {
      tile->SetIsDestructible(true);
      tile->Destroy(true, true, true, true);
    }
    // Both lists drop the tile before the stability check below, so a new round cannot meet it
    // again.
    std::erase(connectionTiles, entry.tile);
    _leaving.erase(entry.tile);
  }
  if (const auto level = Match3Manager::Instance(); level && level->logic) {
    level->logic->SetIsBoardStable(true);
    level->logic->TryCheckStableBoard();
  }
  OnTilesCollected();
}

}  // namespace quillmoor
