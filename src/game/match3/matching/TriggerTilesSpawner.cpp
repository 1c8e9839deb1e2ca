/*
 * Turns a destroyed match into a power piece in two stages. When a match is about to go, the
 * checkers judge its shape, and the action found is kept in `_spawnActions` while its tile is
 * flagged. Once that flagged tile is destroyed, a callback under the turn director's lock takes
 * the action off the list and puts the piece in the noted cell.
 */
#include "game/match3/matching/TriggerTilesSpawner.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/config/BoardAssets.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/matching/Match.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/pieces/BombTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(TriggerTilesSpawner) { ENGINE_FIELDS(assetPossibleCombinations); }

void TriggerTilesSpawner::InitComponent() {
  _spawnActions.clear();
  Match3Logic::OnDestroyMatch.Add(this, &Self::HandleOnDestroyMatch);
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleOnAnyTileDestroyed);
  Match3Logic::OnStableBoard.Add(this, [this] { HandleOnStableBoard(); });

  // The order of the asset's entries is the order of precedence, since the first checker that
  // accepts a match decides its piece.
  for (const SimpleAction& entry : assetPossibleCombinations->simpleActions) {
    if (auto checker = CreateByName<AbstractActionForCombinations>(entry.action)) {
      _possibleCombinationsSpawners.push_back(std::move(checker));
    } else {
      Log::Error("{} names \"{}\", which is no shape checker", assetPossibleCombinations->name,
                 entry.action);
    }
  }
}

void TriggerTilesSpawner::HandleOnDestroyMatch(Shared<Match> match) {
  bool isCreatedByUser = false;
  for (const auto& tile : *match) {
    // A single missing or barred tile rules out a piece for the whole match, so this comes before
    // any checker is asked.
    if (!tile || !tile->canSpawnTriggers) return;
    isCreatedByUser |= tile->movedByInput;
  }
  const auto action = CheckForSpawnPatterns(*match);
  // `action` is a copy. The entry to mark is the one that `CheckForSpawnPatterns` has just added
  // at the back.
  if (action) _spawnActions.back().isCreatedByUser = isCreatedByUser;
  for (const auto& pending : _spawnActions)
    if (pending.matchedWithTiles) PrepareTilesForTriggerCreation(*pending.matchedWithTiles);
  if (action) SpawnFakeTilesAndAnimate(_spawnActions.back());
}

std::optional<SpawnAction> TriggerTilesSpawner::CheckForSpawnPatterns(const Match& match) {
  // A match earns at most one piece. A tile with 3 on one axis and 2 on the other fits both the
  // line clear and the bomb, and gets whichever is listed first.
  for (const auto& checker : _possibleCombinationsSpawners) {
    const auto action = checker->CheckCombination(match);
    if (!action) continue;
    _spawnActions.push_back(*action);
    // Without this flag the tile's destruction would be ignored and its action would stay pending.
    action->tile->willSpawnTrigger = true;
    // The new piece needs the cell on which the bomb would leave its time bomb.
    if (const auto bomb = action->tile.As<BombTile>()) bomb->spawnTimeBomb = false;
    return action;
  }
  return std::nullopt;
}

void TriggerTilesSpawner::HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) {
  if (!tile->willSpawnTrigger) return;
  Match3Manager::Instance()->match3TurnDirector->LockDestroyTurn(
      this, Match3TurnDirector::TurnStates::Basic, 0,
      Bind(this, [this, tile] { TileDestroyed(tile); }));
}

void TriggerTilesSpawner::TileDestroyed(Ref<AbstractTile> tile) {
  const auto pending = std::ranges::find(_spawnActions, tile, &SpawnAction::tile);
  if (pending == _spawnActions.end()) return;
  // Copied because erasing ends the life of the list's entry. It is also gone from the list before
  // the listeners of the new piece are called.
  const SpawnAction action = *pending;
  _spawnActions.erase(pending);
  SpawnTile(action);
}

void TriggerTilesSpawner::SpawnTile(const SpawnAction& action) {
  const auto renderer = Match3Manager::Instance()->BoardRenderer();
  Ref<AbstractTile> tile;
  // A power piece that fired from the match may have left its cell long enough ago to lose it.
  if (renderer->FindTileTemplate(action.type) && !action.boardPiece->Tile()) {
    tile = renderer->SpawnSpecificTileAt(action.boardPiece->BoardPosition, action.type,
                                         action.tile->tileColor);
    tile->MakeTemporallyImmune();
    tile->isCreatedByPlayer = action.isCreatedByUser;
  }
  // Raised even when no piece was made, so listeners must cope with a null tile.
  OnTriggerTileCreation(tile, action.isCreatedByUser);
}

}  // namespace quillmoor
