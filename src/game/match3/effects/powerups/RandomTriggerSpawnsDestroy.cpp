/*
 * Replaces a chosen tile and some random ordinary ones with tiles of weighted random types. A
 * valid owner is used at once; otherwise the effect listens for taps until one lands on a valid
 * tile in play. SpawnAround then does all the replacing in one go, reports the finish and destroys
 * the effect's object.
 */
#include "game/match3/effects/powerups/RandomTriggerSpawnsDestroy.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/Match.h"
#include "game/match3/matching/MatchesFinder.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/matching/spawning/ProbabilisticSpawnController.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {
namespace {

bool IsValidTile(Ref<AbstractTile> tile) {
  if (!EffectTargets::IsAlive(tile) || !tile->BoardPiece()) return false;
  return !tile->cantBeTarget() && !tile->IsMoving() && !tile->IsMatched();
}

}  // namespace

ENGINE_DESCRIBE(ToSpawnTilesAndWeights) { ENGINE_FIELDS(tileType, weight); }
ENGINE_DESCRIBE(RandomTriggerSpawnsDestroy) {
  ENGINE_FIELDS(typesAndWeights, useReplacedColor, numberOfSpawns);
}

void RandomTriggerSpawnsDestroy::InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList&) {
  AttachTo(owner);
  if (IsValidTile(owner)) return SpawnAround(owner);
  BraskInputManager::Instance()->Tap.Add(
      this, [this](const InputEventArgs& tap) { HandleTap(tap.gesture.Selection); });
}

void RandomTriggerSpawnsDestroy::HandleTap(Ref<SceneObject> selection) {
  const auto tile = selection ? selection->GetComponent<AbstractTile>() : nullptr;
  if (!IsValidTile(tile) || !EffectTargets::IsInPlay(tile)) return;
  // Stops listening before the spawn, so that a further tap cannot launch the effect twice.
  BraskInputManager::Instance()->Tap.RemoveAll(this);
  SpawnAround(tile);
}

void RandomTriggerSpawnsDestroy::SpawnAround(Ref<AbstractTile> tapped) {
  TileList candidates = EffectTargets::TilesByColumn();
  std::erase_if(candidates, [tapped](Ref<AbstractTile> tile) {
    return tile == tapped || tile->tileType != TileTypeAsset::NORMAL || !IsValidTile(tile);
  });
  Turn(tapped);
  // Counting starts at 1 because the tapped tile is already turned: with numberOfSpawns at 3, two
  // more follow, or fewer if the candidates run out.
  for (int turned = 1; turned < numberOfSpawns && !candidates.empty(); ++turned) {
    const auto tile = Random::Pick(candidates);
    std::erase(candidates, tile);
    Turn(tile);
  }
  PlayDestroySound();
  OnEffectFinished(this);
  Destroy(sceneObject);
}

void RandomTriggerSpawnsDestroy::Turn(Ref<AbstractTile> tile) {
  const auto manager = Match3Manager::Instance();
  manager->hintsController->StopHintTiles(this);
  const int tileType = PickTileType();
  const int color = useReplacedColor ? tile->tileColor
                                     : manager->probabilisticSpawnController->GetRandomTileColor();
  // The cell and perhaps the colour come from the old tile, so it is destroyed only after the new
  // one is spawned.
  manager->BoardRenderer()->SpawnSpecificTileAt(tile->BoardPiece()->BoardPosition, tileType, color);
  tile->DestroyGameObject();
}

int RandomTriggerSpawnsDestroy::PickTileType() const {
  float total = 0;
  for (const auto& entry : typesAndWeights) total += entry.weight;
  // Weights need not add up to 1. With weights 1 and 3 the roll lies between 0 and 4; a roll of
  // 2.5 leaves 1.5 after the first entry and -1.5 after the second, which is picked.
  float left = Random::Range(0.f, total);
  for (const auto& entry : typesAndWeights) {
    left -= entry.weight;
    if (left <= 0) return entry.tileType;
  }
  // Reached if rounding leaves a little of the roll over; at() throws on an empty list.
  return typesAndWeights.at(0).tileType;
}

}  // namespace quillmoor
