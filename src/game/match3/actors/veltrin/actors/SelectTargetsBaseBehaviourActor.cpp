/*
 * Picks what the later steps of an act work on and leaves it in the behaviour: board pieces in
 * targetPieces, characters in targetCharacters. For pieces, the number wanted is first cut to what
 * the drop goal still needs, then pools of fitting tiles are drawn from at random in order of
 * preference, with wider searches if too few were found. The chosen tiles may be locked before
 * OnTargetsSelected is raised. Both selections wait for a stable board if needed, and the order
 * matters, because the amount and the tile states are read only after that wait.
 */
#include "game/match3/actors/veltrin/actors/SelectTargetsBaseBehaviourActor.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/actors/veltrin/VeltrinBaseBehaviour.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/actions/TileSpawnInfo.h"
#include "game/match3/levels/goals/collect/DropWinConditions.h"
#include "game/match3/levels/queries/BoardQueries.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/matching/moves/PossibleMatch.h"
#include "game/match3/matching/moves/PossibleMatchesController.h"
#include "game/match3/obstacles/drops/DropTile.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(SelectTargetsBaseBehaviourActor) {
  ENGINE_FIELDS(lockTargets, ammountOfTargets, seekTargetsData, useAllBoard, zoneFilters,
                priorizeTilesInPossibleMatch, targetNormalTilesWhenNoTarget);
}
ENGINE_DESCRIBE(SelectCharacterTargetsBaseBehaviourActor) { ENGINE_FIELDS(targetCharacterTag); }

namespace {

/// The first goal entry of the level's first goal, when that goal asks for drops.
Shared<DestroyTilesPair> DropGoalEntry() {
  // Each missing link on the way gives null, which the callers take as having no drop goal to
  // respect.
  if (!Match3Manager::IsInstanceValid()) return nullptr;
  const auto conditions = Match3Manager::Instance()->WinConditions();
  if (!conditions) return nullptr;
  const auto all = conditions->GetWinConditions();
  if (all.empty()) return nullptr;
  const auto drop = all.front().As<ZRDropWinCondition>();
  if (!drop || drop->destroyTiles.empty()) return nullptr;
  return drop->destroyTiles.front();
}

/// Draws from `pool` until it is empty, appending what the result lacks.
void DrawAllInto(std::vector<Ref<Match3BoardPiece>> pool,
                 std::vector<Ref<Match3BoardPiece>>& result) {
  while (!pool.empty()) {
    // Take removes the piece from the pool, which is what ends the loop. The pool is a copy owned
    // by this function.
    const auto piece = Random::Take(pool);
    // The wider pools can overlap with earlier picks, so a piece already in the result is left
    // out.
    if (std::find(result.begin(), result.end(), piece) == result.end()) result.push_back(piece);
  }
}

// Takes the pool by reference, so a drawn piece is gone from it at the next call. False tells the
// caller to try the next pool.
bool DrawOne(std::vector<Ref<Match3BoardPiece>>& pool, std::vector<Ref<Match3BoardPiece>>& result) {
  if (pool.empty()) return false;
  result.push_back(Random::Take(pool));
  return true;
}

}  // namespace

// An entry by colour ignores its tileType; with ifByColorOnlyNormals it accepts just type 0 of
// that colour. Other entries compare the type alone. The tile collector uses the same rule.
bool SelectTargetsBaseBehaviourActor::Satisfies(const SpecificSenderData& entry,
                                                Ref<AbstractTile> tile) {
  if (!tile) return false;
  if (entry.isByColor)
    return tile->tileColor == entry.specificColor &&
           (!entry.ifByColorOnlyNormals || tile->tileType == 0);
  return tile->tileType == entry.tileType;
}

void SelectTargetsBaseBehaviourActor::DoAction() { StartAct(SelectTargets()); }

Routine SelectTargetsBaseBehaviourActor::SelectTargets() {
  co_await WaitForStableBoardIfNeeded();
  // Must come before the pieces are chosen, as it may lower the number they are chosen for.
  UpdateAmountOfTargets();
  if (baseBehaviour) {
    baseBehaviour->targetPieces = GetTargetBoardPieces();
    // Locked before the event, so listeners already find the tiles held in place.
    if (lockTargets) LockTargets();
    OnTargetsSelected(baseBehaviour->targetPieces);
  }
  FinishAction();
  co_await NextFrame();
}

void SelectTargetsBaseBehaviourActor::UpdateAmountOfTargets() {
  const auto entry = DropGoalEntry();
  if (!entry) return;
  // Drops still alive on the board count as if collected: with 10 required, 6 collected and 2
  // alive, the limit is 2, and a wish for 5 targets becomes 2.
  const int limit = entry->numberRequired - entry->current - DropTile::aliveDropTiles;
  // Only ever lowers the stored amount, and the lower value stays for later acts. It can fall to
  // zero or below, which GetTargetBoardPieces answers with an empty list.
  if (limit < ammountOfTargets) ammountOfTargets = limit;
}

bool SelectTargetsBaseBehaviourActor::IsPieceInZones(Ref<Match3BoardPiece> piece) const {
  if (!piece) return false;
  // With no zones this is false for every piece, so an actor without zones relies on useAllBoard
  // to find its candidates.
  return std::any_of(zoneFilters.begin(), zoneFilters.end(), [&](const FilterInZone& zone) {
    return zone.Contains(piece->BoardPosition.row, piece->BoardPosition.col);
  });
}

std::vector<Ref<Match3BoardPiece>> SelectTargetsBaseBehaviourActor::GetTargetBoardPieces() {
  std::vector<Ref<Match3BoardPiece>> result;
  const auto board = Match3Manager::CurrentBoard();
  if (!board || ammountOfTargets <= 0) return result;
  const TileList tiles = board->GetAllTilesInBoard();

  std::vector<Ref<Match3BoardPiece>> candidates, preferred, ordinaries;
  for (const auto& tile : tiles) {
    if (!tile) continue;
    const auto piece = tile->BoardPiece();
    if (!piece) continue;
    // Tiles that are moving, can't be destroyed or are already barred as targets drop out here.
    // LockTargets sets that bar, so tiles held by an earlier selection are not candidates again.
    if ((!useAllBoard && !IsPieceInZones(piece)) || !tile->isDestructible() ||
        tile->cantBeTarget() || tile->IsMoving())
      continue;
    for (const auto& entry : seekTargetsData) {
      if (Satisfies(entry, tile)) candidates.push_back(piece);
    }
    // Kept aside whether or not an entry matched; used when ordinary tiles may stand in for
    // missing targets.
    if (tile->tileType == 0) ordinaries.push_back(piece);
  }
  if (priorizeTilesInPossibleMatch && Match3Manager::Instance()->matchesController) {
    PossibleMatchList moves;
    Match3Manager::Instance()->matchesController->FindPossibleMatches(moves, true);
    for (const auto& move : moves) {
      // Walks backwards because erasing at i shifts only the entries already visited: after
      // removing index 2 of 4, indices 1 and 0 are still right.
      for (int i = static_cast<int>(candidates.size()) - 1; i >= 0; --i) {
        const auto tile = candidates[i]->Tile();
        const auto& matchable = move.matcheableTiles;
        if (tile && std::find(matchable.begin(), matchable.end(), tile) != matchable.end()) {
          // Moved rather than copied, so this entry can't be drawn again from the candidates.
          preferred.push_back(candidates[i]);
          candidates.erase(candidates.begin() + i);
        }
      }
    }
  }
  // Each round tries the pools in order. For 4 targets with 1 preferred piece and 2 candidates,
  // those three go first and the fourth is an ordinary tile, if allowed. When no pool has anything
  // left, the wider searches below take over.
  for (int i = 0; i < ammountOfTargets; ++i) {
    if (DrawOne(preferred, result)) continue;
    if (DrawOne(candidates, result)) continue;
    if (targetNormalTilesWhenNoTarget && DrawOne(ordinaries, result)) continue;
    break;
  }

  if (static_cast<int>(result.size()) < ammountOfTargets) {
    std::vector<Ref<Match3BoardPiece>> inZones;
    for (const auto& tile : tiles) {
      // Looks at the zones alone, whatever the tile's kind and even when useAllBoard is set.
      if (tile && tile->BoardPiece() && IsPieceInZones(tile->BoardPiece()))
        inZones.push_back(tile->BoardPiece());
    }
    DrawAllInto(std::move(inZones), result);
  }
  if (static_cast<int>(result.size()) < ammountOfTargets) {
    std::vector<Ref<Match3BoardPiece>> sought;
    for (const auto& entry : seekTargetsData) {
      TileSpawnInfo description(entry.tileType, entry.isByColor, entry.specificColor, false, false,
                                true);
      description.excludeTileTargets = true;
      const TileList matching = BoardQueries::GetTilesOnBoard(description);
      if (matching.empty()) continue;
      // One random tile stands for each entry, so an entry with many matching tiles weighs no more
      // than one with few.
      const auto tile = matching[Random::Range(0, static_cast<int>(matching.size()))];
      if (tile && tile->BoardPiece()) sought.push_back(tile->BoardPiece());
    }
    DrawAllInto(std::move(sought), result);
  }
  return result;
}

void SelectTargetsBaseBehaviourActor::LockTargets() {
  if (!baseBehaviour) return;
  for (const auto& piece : baseBehaviour->targetPieces) {
    if (!piece) continue;
    const auto tile = piece->Tile();
    // A tile without gravity is passed over entirely and keeps all its flags.
    if (!tile || !tile->gravity) continue;
    // Together these keep the tile on its piece until the later steps reach it: it can't fall, be
    // chosen again, be moved by the player, be matched or be shuffled. Nothing in this class lifts
    // the lock.
    tile->gravity->SetAffectedByGravity(false);
    tile->SetCantBeTarget(true);
    tile->SetIsUserMoveable(false);
    tile->SetCanBeMatched(false);
    tile->canBeShuffled = false;
  }
}

bool SelectTargetsBaseBehaviourActor::HasPendingSpawn() const {
  const auto entry = DropGoalEntry();
  if (!entry) return false;
  // True once the planned targets and the living drops cover what is left: 2 planned and 2 alive
  // against 10 required and 6 collected gives 4 >= 4.
  return ammountOfTargets + DropTile::aliveDropTiles >= entry->numberRequired - entry->current;
}

int SelectTargetsBaseBehaviourActor::GetTargetsAmmountLimitedByDropWinCondition() const {
  const auto entry = DropGoalEntry();
  // Zero stands both for no drop goal and for a goal already covered; the result is negative when
  // more drops are alive than are still needed.
  if (!entry) return 0;
  return entry->numberRequired - entry->current - DropTile::aliveDropTiles;
}

// The characters.

void SelectCharacterTargetsBaseBehaviourActor::DoAction() { StartAct(SelectCharacters()); }

std::vector<Ref<Transform>> SelectCharacterTargetsBaseBehaviourActor::GetTargetCharacters() const {
  std::vector<Ref<Transform>> found;
  for (const auto& object : SceneObject::FindAllWithTag(targetCharacterTag))
    found.push_back(object->transform);
  return found;
}

Routine SelectCharacterTargetsBaseBehaviourActor::SelectCharacters() {
  co_await WaitForStableBoardIfNeeded();
  // Assigned even when nothing was found, so the list then exists but is empty. The actor that
  // moves characters reads it from here.
  if (baseBehaviour) baseBehaviour->targetCharacters = GetTargetCharacters();
  FinishAction();
  co_await NextFrame();
}

}  // namespace quillmoor
