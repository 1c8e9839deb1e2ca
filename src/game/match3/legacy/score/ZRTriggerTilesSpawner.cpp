/*
 * Animates the making of power pieces and swaps older components into a level.
 * PrepareTilesForTriggerCreation closes the matched cells to falling tiles,
 * SpawnFakeTilesAndAnimate sends copies towards the new piece, and SpawnTile makes the real piece
 * and freezes it. fakeTilesCounter links them: each copy raises it and lowers it on landing, and
 * ReleaseOnceLanded waits for zero before freeing the piece and opening the cells.
 * LegacyScoringVariants installs this spawner and the score variant in the manager when it awakes.
 */
#include "game/match3/legacy/score/ZRTriggerTilesSpawner.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/legacy/score/ZRScoreSystem.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRTriggerTilesSpawner) {
  ENGINE_FIELDS(tileAnimDuration, tileAnimScaleMultiplier, tileAnimEaseCurve);
}
ENGINE_DESCRIBE(LegacyScoringVariants) {
  ENGINE_FIELDS(useZRScoreSystem, useZRTriggerTilesSpawner);
}

namespace {

/// To the nearest whole number, halves to the even one.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void ZRTriggerTilesSpawner::HandleOnStableBoard() {
  // Catches cells that are still closed, for example when SpawnTile found no new piece and so
  // started no release.
  if (!affectedPieces.empty()) ResetAllowTileFallingToAffectedTiles();
}

void ZRTriggerTilesSpawner::PrepareTilesForTriggerCreation(const TileList& match) {
  for (const auto& tile : match) {
    if (!tile) continue;
    if (tile->tileGraphicController) tile->tileGraphicController->NullifyDestroyRendererPrefab();
    const auto piece = tile->BoardPiece().As<Match3BoardPiece>();
    if (!piece) continue;
    // Remembered so that this same cell can be opened again, even after its tile has gone.
    affectedPieces.push_back(piece);
    piece->allowTileFalling = false;
  }
}

void ZRTriggerTilesSpawner::SpawnFakeTilesAndAnimate(const SpawnAction& action) {
  const auto manager = Match3Manager::Current();
  if (!manager || !action.matchedWithTiles || !action.tile) return;
  // Read once, so the copies fly to where the tile stood at launch.
  const Vec3 target = action.tile->transform->Position();
  for (const auto& tile : *action.matchedWithTiles) {
    // The tile at the new piece's place has nowhere to fly.
    if (tile == action.tile) continue;
    const auto model = tile && tile->tileModelTransform ? tile->tileModelTransform : nullptr;
    if (!model) continue;
    const auto copy = Instantiate(model->sceneObject, manager->fxPool);
    copy->transform->SetPosition(model->Position());
    // Each copy must lower this count once when it lands, or the new piece would stay frozen.
    ++fakeTilesCounter;
    SetOrderByProximity(copy, action.tile);
    if (tileAnimScaleMultiplier != 1) {
      tween::Scale(copy->transform, copy->transform->LocalScale() * tileAnimScaleMultiplier,
                   tileAnimDuration)
          .SetEase(tileAnimEaseCurve);
    }
    tween::Move(copy->transform, target, tileAnimDuration)
        .SetEase(tileAnimEaseCurve)
        .OnComplete(this, [this, copy] {
          Destroy(copy);
          --fakeTilesCounter;
        });
  }
}

void ZRTriggerTilesSpawner::SetOrderByProximity(Ref<SceneObject> copy,
                                                Ref<AbstractTile> specialTile) {
  if (!copy || !specialTile) return;
  // A distance of 1 adds 4 to the sorting order and a distance of 7 takes 2 away; 2.5 rounds to 2
  // and adds 3. The amount is added to each sprite's own order, so the layers within a copy keep
  // their sequence.
  const int d = RoundHalfToEven(
      glm::distance(copy->transform->Position(), specialTile->transform->Position()));
  for (const auto& sprite : copy->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
    sprite->sortingLayer = "TileFront";
    sprite->sortingOrder += 5 - d;
  }
}

void ZRTriggerTilesSpawner::ResetAllowTileFallingToAffectedTiles() {
  for (const auto& piece : affectedPieces)
    if (piece) piece->allowTileFalling = true;
  affectedPieces.clear();
}

void ZRTriggerTilesSpawner::SpawnTile(const SpawnAction& action) {
  const auto manager = Match3Manager::Current();
  if (manager && manager->logic) manager->logic->SetStabilityCooldownTimer(1.f);
  TriggerTilesSpawner::SpawnTile(action);
  // Taken after the base call, so this is whatever tile now stands in the target cell.
  const auto made = action.boardPiece ? action.boardPiece->Tile() : nullptr;
  if (action.matchedWithTiles) {
    for (const auto& tile : *action.matchedWithTiles) {
      // Takes the matched tiles off the board, except the tile at the new piece's place, triggers,
      // and blockers with a layer left. A cell that already holds a different tile is not touched.
      if (!tile || tile == action.tile || tile->isTrigger) continue;
      const auto piece = tile->BoardPiece();
      if (!piece || piece->Tile() != tile) continue;
      const auto blocker = tile.As<BlockerTile>();
      if (blocker && blocker->NumLayers >= 1) continue;
      piece->RemoveTile();
      tile->SetBoardPiece(nullptr);
    }
  }
  if (!made) return;
  // Gravity and swapping are turned off together here, and ReleaseOnceLanded turns both on again.
  if (made->gravity) made->gravity->SetAffectedByGravity(false);
  made->isTileUserMoveable = false;
  StartRoutine(ReleaseOnceLanded(made));
}

// With no copies in flight the release happens at once. The counter covers all spawns together: if
// two overlap with 3 and 2 copies, both pieces wait until all 5 have landed.
Routine ZRTriggerTilesSpawner::ReleaseOnceLanded(Ref<AbstractTile> made) {
  while (fakeTilesCounter > 0) co_await NextFrame();
  if (made) {
    if (made->gravity) made->gravity->SetAffectedByGravity(true);
    made->isTileUserMoveable = true;
  }
  ResetAllowTileFallingToAffectedTiles();
}

void LegacyScoringVariants::Awake() {
  const auto manager = Match3Manager::Current();
  if (!manager) return;
  if (useZRTriggerTilesSpawner && manager->triggerTilesSpawner &&
      !manager->triggerTilesSpawner.Is<ZRTriggerTilesSpawner>()) {
    // The new component takes over the possible combinations before the old one is destroyed. The
    // type test above keeps a spawner that is already of this kind.
    const auto old = manager->triggerTilesSpawner;
    const auto variant = old->sceneObject->AddComponent<ZRTriggerTilesSpawner>();
    variant->assetPossibleCombinations = old->assetPossibleCombinations;
    DestroyImmediate(old);
    manager->triggerTilesSpawner = variant;
    variant->InitComponent();
  }
  if (useZRScoreSystem && manager->scoreSystem && !manager->scoreSystem.Is<ZRScoreSystem>()) {
    const auto old = manager->scoreSystem;
    const auto variant = old->sceneObject->AddComponent<ZRScoreSystem>();
    DestroyImmediate(old);
    manager->scoreSystem = variant;
    // Placed as the level loads, it is set up with the level like the one it replaces.
    if (manager->logic && manager->logic->isMatch3EngineInitialized) variant->InitComponent();
  }
}

}  // namespace quillmoor
