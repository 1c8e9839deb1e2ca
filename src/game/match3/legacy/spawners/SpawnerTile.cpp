/*
 * Turns hits from matches beside the tile into replacements of other tiles on the board. The near
 * listener, made once the cell has neighbours, leads to TileDestroy, which counts the hit, may
 * start a spawn and decides whether the tile itself goes. A spawn draws random targets, and each
 * one with a cell becomes an entry of _pending that keeps its cell reserved and closed to falling.
 * EndReplacement takes the entry out and undoes both, whether the flight has ended or the spawner
 * is being destroyed.
 */
#include "game/match3/legacy/spawners/SpawnerTile.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/legacy/spawners/NearListenerHelper.h"
#include "game/match3/levels/queries/BoardQueries.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/render/tiles/TileSpriteRenderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(SpawnerTile) {
  ENGINE_FIELDS(layers, lives, numSpawn, numberOfMatchesRequiredToSpawnPieces, spawnData,
                targetData, nearTilevalidDestroyedTypes, spawnEffect, duration);
}

void SpawnerTile::Start() {
  SpecialTile::Start();
  // Kept before hits wear the layers down, because each further life starts again from this
  // number.
  initialLayers = layers;
  // Fixed here: lives counts down to 0 later, and would then look like a spawner that never had
  // any.
  hasLives = lives > 0;
  countOfNumberOfMatchesLeftToSpawnPieces = numberOfMatchesRequiredToSpawnPieces;
  SetGraphicToShow(countOfNumberOfMatchesLeftToSpawnPieces);
}

void SpawnerTile::InitAfterAttachedToBoard() {
  SpecialTile::InitAfterAttachedToBoard();
  StartRoutine(WaitForNeighbours());
  SetGraphicToShow(countOfNumberOfMatchesLeftToSpawnPieces);
}

// Waits for a cell with neighbours, then one frame more, before it listens. Until then nearMatch
// is null and matches beside the tile are not heard.
Routine SpawnerTile::WaitForNeighbours() {
  while (!BoardPiece() || BoardPiece()->OrthogonalNeighbors().empty()) co_await NextFrame();
  co_await NextFrame();
  nearMatch = CreateNearListener();
  nearMatch->OnNearMatchReceived.Add(this, &SpawnerTile::HandleOnNearMatchReceived);
}

Shared<NearListenerHelper> SpawnerTile::CreateNearListener() {
  return MakeShared<NearListenerHelper>(this, layers, false);
}

void SpawnerTile::HandleOnNearMatchReceived(Ref<AbstractTile> neighbour) {
  // Every neighbour that matched next to it is a hit, whatever destroyed it: the list of
  // destroyer names restricts nothing.
  if (neighbour) TileDestroy(true, true, true, true);
}

// A hit rather than a sure end. With 1 life of 2 layers, the first hit leaves 1 layer and the tile
// stays; the second takes the life and the base class destroys the tile. Before the game has
// started nothing is counted and the tile stays.
void SpawnerTile::TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) {
  const auto manager = Match3Manager::Current();
  const bool playing = manager && manager->logic && manager->logic->isMatch3EngineGameStarted;
  if (playing) DiscountAndSpawn();
  if (playing && hasLives && lives < 1) {
    SpecialTile::TileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
    return;
  }
  // It stays: the flash of the effect that reached it goes, or the board would never rest.
  if (tileGraphicController) tileGraphicController->DestroyHitByTriggerRenderer();
  if (playing) SetCantBeTarget(false);
}

void SpawnerTile::DiscountAndSpawn() {
  if (IsCovered()) return;
  // Without lives the test stops before the decrement, so the layers stay as they are. With 2
  // lives of 3 layers, the sixth hit brings lives to 0.
  if (hasLives && --layers <= 0) {
    --lives;
    layers = initialLayers;
  }
  // Runs apart from the layers, so the hit that takes the last life can also start a spawn. The
  // count restarts even when the routine gives up at once, for want of targets or because a spawn
  // is running.
  if (--countOfNumberOfMatchesLeftToSpawnPieces <= 0) {
    StartRoutine(SpawnTilesAsync());
    countOfNumberOfMatchesLeftToSpawnPieces = numberOfMatchesRequiredToSpawnPieces;
  }
  // Shown after the restart: with 3 matches required the states run 3, 2, 1 and then 3 again,
  // without a 0.
  SetGraphicToShow(countOfNumberOfMatchesLeftToSpawnPieces);
}

// Leaves out tiles that are already changing, matched, moving or immune. The cantBeTarget test
// also rules out tiles that SpawnTile has claimed for a replacement still under way.
bool SpawnerTile::IsValid(Ref<AbstractTile> tile) {
  return tile && !tile->IsBeingModificated() && !tile->isDestroying && !tile->IsInmune &&
         !tile->IsMatched() && !tile->IsMoving() && !tile->cantBeTarget();
}

TileList SpawnerTile::GetTargetCandidates() {
  TileList candidates;
  for (const TileSpawnData& target : targetData) {
    for (const auto& tile : BoardQueries::GetTilesOnBoard(TileSpawnInfo(target))) {
      if (IsValid(tile)) candidates.push_back(tile);
    }
  }
  return candidates;
}

// Runs one spawn at a time: isSpawning is held from the choice of targets until the board has been
// asked to check its stability, and is released on the early exit too.
Routine SpawnerTile::SpawnTilesAsync() {
  if (SpawnType() < 0 || isSpawning) co_return;
  isSpawning = true;
  TileList candidates = GetTargetCandidates();
  if (candidates.empty()) {
    isSpawning = false;
    co_return;
  }
  const auto manager = Match3Manager::Current();
  if (manager && manager->logic) manager->logic->SetStabilityCooldownTimer(1.0f);
  // Shared, because the callbacks are kept in _pending and OnDestroy may call them when this
  // routine's own variables can no longer be relied on.
  auto started = MakeShared<int>(0), finished = MakeShared<int>(0);
  // Each draw leaves the list, so numSpawn 3 with 2 candidates starts 2 replacements and ends
  // there.
  for (int i = 0; i < numSpawn && !candidates.empty(); ++i) {
    const auto at = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
    const auto target = *at;
    candidates.erase(at);
    ++*started;
    SpawnTile(target, [finished] { ++*finished; });
  }
  while (*finished < *started) co_await NextFrame();
  co_await Seconds(0.2);
  if (const auto now = Match3Manager::Current(); now && now->logic)
    now->logic->TryCheckStableBoard();
  isSpawning = false;
}

void SpawnerTile::SpawnTile(Ref<AbstractTile> tileToReplace, Action<> onFinish) {
  const auto piece = tileToReplace ? tileToReplace->BoardPiece() : nullptr;
  if (!piece) {
    // The caller has already counted this one as started and waits for it, so it must report its
    // end even though nothing happens.
    onFinish();
    return;
  }
  // The cell's own falling flag is stored before it is closed below, so that EndReplacement puts
  // back what was there rather than a plain true.
  Replacement replacement{++_nextReplacement, piece, tileToReplace, piece->allowTileFalling,
                          std::move(onFinish)};
  piece->allowTileFalling = false;
  tileToReplace->SetCantBeTarget(true);
  piece->ReservePiece(this, this);
  // The entry must be in the list before Replace starts, since Replace finds it by its id.
  _pending.push_back(std::move(replacement));
  RaiseOnBeforeSpawn(tileToReplace);
  StartRoutine(Replace(_nextReplacement));
}

// Works with an id because other replacements may grow or shrink _pending during the flight, which
// would leave an iterator or reference dangling.
Routine SpawnerTile::Replace(int id) {
  const auto found = std::ranges::find(_pending, id, &Replacement::id);
  if (found == _pending.end()) co_return;
  co_await DoSpawnAnimation(found->target, [] {});
  EndReplacement(id);
}

void SpawnerTile::EndReplacement(int id) {
  const auto found = std::ranges::find(_pending, id, &Replacement::id);
  if (found == _pending.end()) return;
  // Moved out and erased before anything is called: a second call with the same id finds nothing,
  // so onFinish runs once, and callbacks may change _pending freely.
  Replacement replacement = std::move(*found);
  _pending.erase(found);
  const auto piece = replacement.piece;
  if (piece) piece->allowTileFalling = replacement.allowTileFalling;
  const auto manager = Match3Manager::Current();
  if (manager && manager->hintsController) manager->hintsController->StopHintTiles(this, false);
  const auto renderer = manager ? manager->BoardRenderer() : nullptr;
  if (piece && renderer) {
    const auto fresh =
        renderer->SpawnSpecificTileAt(piece->BoardPosition, SpawnType(), SpawnColor());
    // The old tile goes only if the renderer did not hand the same one back.
    if (replacement.target && replacement.target != fresh)
      engine::Destroy(replacement.target->sceneObject);
  }
  // The reservation is lifted after the new tile has been requested, so the cell is not given up
  // in between.
  if (piece) piece->UnreservePiece(this);
  RaiseOnAfterSpawn(replacement.target);
  if (replacement.onFinish) replacement.onFinish();
}

Routine SpawnerTile::DoSpawnAnimation(Ref<AbstractTile> target, Action<> onFinish) {
  const auto manager = Match3Manager::Current();
  if (!spawnEffect || !manager) {
    onFinish();
    co_return;
  }
  const auto effect = Instantiate(spawnEffect, manager->fxPool);
  effect->transform->SetPosition(transform->Position());
  effect->SetLayerRecursively(sceneObject->Layer());
  // A tile of the spawn kind, made only to be looked at, lends the copy its picture.
  if (const auto renderer = manager->BoardRenderer()) {
    if (const auto model = renderer->SpawnSpecificTile(SpawnType(), SpawnColor(), true)) {
      const auto look = model->tileGraphicController
                            ? model->tileGraphicController->GetRendererComponent()
                            : nullptr;
      const auto sprite = effect->GetComponentInChildren<SpriteRenderer>(Inactive::Include);
      if (look && look->spriteRenderer && sprite) {
        sprite->sprite = look->spriteRenderer->sprite;
        // Must come before the flight, which takes the scale it finds here as the one to grow to.
        effect->transform->SetLocalScale(look->transform->LocalScale());
      }
      engine::DestroyImmediate(model->sceneObject);
    }
  }
  co_await MoveScaleAndDestroy(effect, target, duration);
  onFinish();
}

// Flies the copy to the target while it grows from 0.3 to its full scale. The end point follows a
// target that moves; if the target disappears, its last known position serves.
Routine SpawnerTile::MoveScaleAndDestroy(Ref<SceneObject> trail, Ref<AbstractTile> destination,
                                         float seconds) {
  if (!trail) co_return;
  const Vec3 start = trail->transform->Position();
  const Vec3 scale = trail->transform->LocalScale();
  Vec3 end = destination ? destination->transform->Position() : start;
  trail->transform->SetLocalScale(Vec3{0.3f});
  tween::Scale(trail, scale, seconds).SetEase(Ease::InCubic).OwnedBy(trail);
  float t = 0;
  while (trail) {
    if (destination) end = destination->transform->Position();
    trail->transform->SetPosition(start + (end - start) * t);
    if (t >= 1) {
      engine::Destroy(trail);
      co_return;
    }
    // The floor on the duration avoids a division by zero: at 0 seconds a frame of 0.016 gives
    // 160, cut to 1, so the copy arrives on the next frame.
    t = std::min(1.f, t + Time::DeltaTime() / std::max(seconds, 1e-4f));
    co_await NextFrame();
  }
}

void SpawnerTile::OnDestroy() {
  // Replacements under way are finished, so that no cell stays reserved and closed to falling.
  std::vector<int> ids;
  // The ids are copied first, because EndReplacement erases from the list being walked.
  for (const Replacement& replacement : _pending) ids.push_back(replacement.id);
  for (const int id : ids) EndReplacement(id);
  if (!ids.empty()) {
    if (const auto manager = Match3Manager::Current(); manager && manager->logic)
      manager->logic->TryCheckStableBoard();
  }
  if (nearMatch) nearMatch->OnNearMatchReceived.RemoveAll(this);
  nearMatch = nullptr;
  SpecialTile::OnDestroy();
}

}  // namespace quillmoor
