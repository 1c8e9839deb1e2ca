/*
 * Wears an obstacle down layer by layer and lets it grow back. Destroy requests, adjacent matches
 * and forced events meet in HitTile, which takes a layer, has the renderer show the hit, destroys
 * the tile when none is left and then raises OnWasBlockerHit. A new move starts a routine that
 * waits for a stable board, counts the turns since the last hit and may call RegenTile. The
 * renderer counts layers separately, so RegenTile only leaves a mark that ShowRegrowth later
 * passes on. The last part picks a colour for a held tile from the tiles around it.
 */
#include "game/match3/obstacles/blockers/BlockerTile.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/NeighbourMatchesListener.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/config/difficulty/DynamicDifficultyController.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/matching/spawning/ProbabilisticSpawnController.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"
#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/startup/boot/GameManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(BlockerTile) {
  ENGINE_FIELDS(NumLayers, hasColateralHits, canRegen, canStopRegen, hasAutoRegen, turnsToRegen,
                finishRegenAt, maxRegenLayers);
}

void BlockerTile::InitComponent() {
  Base::InitComponent();
  InitRenderer();
  _turnsWithoutHits = 0;
  _isRegenerating = false;
  const auto listener = GetComponent<NeighbourMatchesListener>();
  if (!listener) return;
  listener->OnNeighborTileMatched.Add(this, &Self::HandleOnNeighborTileMatched);
  listener->OnNeighborWinConditionTileMatched.Add(this,
                                                  &Self::HandleOnNeighborWinConditionTileMatched);
  listener->OnNeighborTileForcesEventLaunch.Add(this, &Self::HandleOnNeighborTileForcesEventLaunch);
}

void BlockerTile::Start() {
  Base::Start();
  BoardShuffleController::OnBoardShuffleRequired.Add(this, [this] { _isShuffle = true; });
  Match3TurnDirector::OnNewMove.Add(this, &Self::HandleOnNewMove);
}

void BlockerTile::OnDisable() {
  Base::OnDisable();
  // Both events are static and do not belong to this tile, so the handlers that Start bound to it
  // have to be taken off here.
  RemoveAll(this, BoardShuffleController::OnBoardShuffleRequired, Match3TurnDirector::OnNewMove);
}

Ref<AbstractBlockerRenderer> BlockerTile::BlockerRenderer() const {
  if (!tileGraphicController) return nullptr;
  return tileGraphicController->GetRendererComponent().As<AbstractBlockerRenderer>();
}

void BlockerTile::InitRendererWith(const ValueList& parameters) {
  if (const auto renderer = BlockerRenderer()) renderer->Init(parameters);
}

// Hits.

void BlockerTile::TileDestroy(bool, bool usePoints, bool useSound, bool useBulkFxSound) {
  // While layers remain, a destroy request is only a hit and the base never sees it; the base
  // destroys the tile once the count is below 1.
  if (NumLayers >= 1) return HitTile();
  Base::TileDestroy(false, usePoints, useSound, useBulkFxSound);
}

void BlockerTile::ForceTileDestroy(bool, bool, bool, bool) {
  NumLayers = 0;
  // The renderer counts for itself, and must see this hit as the last.
  if (const auto renderer = BlockerRenderer()) renderer->SilentChangeOfLayers(1);
  // HitTile takes one more layer, so the count ends at -1, which still passes the `< 1` test in
  // HittingTile.
  HitTile();
}

void BlockerTile::HitTile() {
  _wasHit = true;
  --NumLayers;
  SetCantBeTarget(false);
  HittingTile();
  OnWasBlockerHit(this);
}

void BlockerTile::HittingTile() {
  ShowTheHit();
  if (NumLayers < 1) Destroy();
}

void BlockerTile::ShowTheHit() {
  if (const auto renderer = BlockerRenderer()) {
    // The cause is handed over first so that the renderer has it when it reacts to the hit.
    renderer->SetDestroyedBy(destroyedBy());
    renderer->HitBlocker();
  }
  if (tileGraphicController) tileGraphicController->DestroyHitByTriggerRenderer();
}

bool BlockerTile::BreakGem(bool) {
  if (!tileGraphicController || isBroken() || outOfCamera) return false;
  tileGraphicController->SpawnHitByTriggerRenderer();
  return true;
}

void BlockerTile::BreakGemExtraSpecialHit() {
  if (tileGraphicController) tileGraphicController->SpawnSpecialExtraHitByTriggerRenderer();
}

// The neighbour must belong to a match whose list holds at least three tiles, and must not itself
// be of the blocker family, so obstacles do not wear each other down this way.
bool BlockerTile::IsHitByMatchOf(Ref<AbstractTile> neighbor) const {
  return hasColateralHits && !isDestroying && neighbor && neighbor->IsMatched() &&
         neighbor->matchedWithTiles->size() > 2 &&
         TileTypeAsset::Current()->GetTileFamily(neighbor->tileType) != "Blocker";
}

void BlockerTile::HandleOnNeighborTileMatched(Listener, Ref<Match3BoardPiece>,
                                              Ref<AbstractTile> neighbor) {
  if (IsHitByMatchOf(neighbor)) HitTile();
}

void BlockerTile::HandleOnNeighborWinConditionTileMatched(Listener, Ref<Match3BoardPiece>,
                                                          Ref<AbstractTile> tile) {
  if (tile && hasColateralHits && !isDestroying) HitTile();
}

void BlockerTile::HandleOnNeighborTileForcesEventLaunch(Listener, Ref<Match3BoardPiece>,
                                                        Ref<AbstractTile> tile) {
  if (tile && hasColateralHits && !isDestroying) HitTile();
}

// Regrowth.

void BlockerTile::HandleOnNewMove() {
  if (sceneObject->ActiveInHierarchy()) StartRoutine(CheckForRegenOnceStable());
}

// The check waits until the board is stable, so hits dealt by the move and its cascades are
// already in `_wasHit` when the turn is judged.
Routine BlockerTile::CheckForRegenOnceStable() {
  co_await NextFrame();
  co_await EndOfFrame();
  while (!Match3Manager::Instance()->logic->IsBoardStable()) co_await NextFrame();
  if (BaseCheckForRegen() && hasAutoRegen) RegenTile();
}

bool BlockerTile::BaseCheckForRegen() {
  // The first check and the one after a shuffle do not count as turns. They return before
  // `_wasHit` is read, so a hit from that time is kept for the next check.
  if (_isShuffle || _isFirstTime) {
    _isShuffle = _isFirstTime = false;
    return false;
  }
  // With turnsToRegen at 3, a check after a hit gives 0, and quiet turns then give 1, 2 and 3. At
  // 2 the renderer announces the regrowth, and at 3 the result is true.
  _turnsWithoutHits = std::exchange(_wasHit, false) ? 0 : _turnsWithoutHits + 1;
  if (!canRegen) return false;
  if (_turnsWithoutHits >= turnsToRegen) return !canStopRegen || NumLayers > finishRegenAt;
  if (_turnsWithoutHits < turnsToRegen - 1) return false;
  if (const auto renderer = BlockerRenderer()) {
    renderer->OneTurnFromRegenerating();
  } else {
    Log::Error("tileRenderer null in {}", Name());
  }
  return false;
}

void BlockerTile::RegenTile() {
  // With maxRegenLayers 3 and finishRegenAt 1, canStopRegen makes the ceiling 4: a blocker with 2
  // or 3 layers grows, one with 1 or 4 does not. Without canStopRegen the ceiling is 3, but the
  // lower bound still holds.
  const int ceiling = maxRegenLayers + (canStopRegen ? finishRegenAt : 0);
  _isRegenerating = canRegen && NumLayers < ceiling && NumLayers > finishRegenAt;
  if (!_isRegenerating) return;
  ++NumLayers;
  // Only real growth restarts the count. A refused regrowth leaves it running, so the following
  // quiet turns ask again.
  _turnsWithoutHits = 0;
  OnHasBlockerRegenerated(this);
}

void BlockerTile::ShowRegrowth() {
  // Clearing the mark as it is read makes the renderer add each regrown layer once, even if this
  // is called again.
  if (!std::exchange(_isRegenerating, false)) return;
  if (const auto renderer = BlockerRenderer()) renderer->RegenBlocker();
}

// The colour of a held tile.

std::map<int, int> BlockerTile::CountColorsInLine() const {
  std::map<int, int> counts;
  for (const LinkType side : {LinkType::Top, LinkType::Right, LinkType::Bottom, LinkType::Left}) {
    Ref<Match3BoardPiece> piece = BoardPiece();
    // Looks at up to two cells on each side and stops at the first gap or empty cell. Blockers
    // count with the colour they will leave behind.
    for (int step = 0; piece && step < 2; ++step) {
      piece = piece->GetNeighbor(side);
      if (!piece || !piece->Tile()) break;
      const auto blocker = piece->Tile().As<BlockerTile>();
      ++counts[blocker ? blocker->EventualColor() : piece->Tile()->tileColor];
    }
  }
  return counts;
}

int BlockerTile::GetValidSpawnedTileRandomColor() const {
  const auto rule =
      GameManager::Instance()->dynamicDifficultyController->GetDynamicDifficultySpawnRule();
  auto counts = CountColorsInLine();
  TileSpawnRule candidates;
  for (const auto& entry : rule ? rule->ruleEntries : RuleEntryList()) {
    // The counts are summed over all four sides, so a colour seen twice is refused even if the two
    // tiles lie on different sides. Looking up a colour that was not seen adds it with 0.
    if (entry->RuleTileType() == TileTypeAsset::NORMAL && counts[entry->RuleTileColor()] <= 1) {
      candidates.ruleEntries.push_back(entry);
    }
  }
  if (const auto pick =
          candidates.ruleEntries.empty() ? nullptr : candidates.GetRandomWeightedSpawnRule()) {
    return pick->RuleTileColor();
  }
  // Without a rule, or with every entry refused, the colour is drawn without regard to the
  // neighbours.
  return Match3Manager::Instance()->probabilisticSpawnController->GetRandomTileColor();
}

}  // namespace quillmoor
