/*
 * Turns matches beside a pipe into spawned tiles, with a shake and effects around each spawn. The
 * near listener reports destroyed neighbours, IsNeighborValid decides which of them count, and
 * DiscountAndSpawn is called for those. The RaiseOnBeforeSpawn and RaiseOnAfterSpawn hooks pass
 * the moment on to the renderer, which is found only after the graphics have loaded, so calls to
 * it are guarded.
 */
#include "game/match3/legacy/spawners/PipeSpawnerTile.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/legacy/spawners/NearListenerHelper.h"
#include "game/match3/matching/Match.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/specials/crystal/CrystalBombTile.h"
#include "game/match3/tiles/ColorsAsset.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(PipeSpawnerTile) {}
ENGINE_DESCRIBE(SuperChargerSpawnerTile) {}
ENGINE_DESCRIBE(PipeSpawnerRenderer) {
  ENGINE_FIELDS(tileSpawnedEffect, receiveMatchEffect, offsetShakeMove, timeToShakeStep, sprites,
                spawnAudio);
}

namespace {

bool InLargeMatch(Ref<AbstractTile> tile) {
  return tile && tile->matchedWithTiles && tile->matchedWithTiles->size() > 2;
}

}  // namespace

void PipeSpawnerTile::Awake() {
  SpawnerTile::Awake();
  _pipeType = TileTypeAsset::Current()->GetTileByName("Pipe");
  _pipeColor = ColorsAsset::Current()->GetIndex("Pipe");
  spawnData = {_pipeType, _pipeColor};
  StartRoutine(FindRenderer());
}

Routine PipeSpawnerTile::FindRenderer() {
  while (!tileGraphicController || !tileGraphicController->areGraphicsLoaded) co_await NextFrame();
  pipeRenderer = GetComponentInChildren<PipeSpawnerRenderer>(Inactive::Include);
  if (pipeRenderer) pipeRenderer->SetGraphicToShow(countOfNumberOfMatchesLeftToSpawnPieces);
}

Shared<NearListenerHelper> PipeSpawnerTile::CreateNearListener() {
  // With true, the helper reports every destroyed neighbour, matched or not, and leaves the choice
  // to IsNeighborValid.
  return MakeShared<NearListenerHelper>(this, layers, true);
}

// An effect that has already hit this tile is refused the next time.
bool PipeSpawnerTile::ShouldBeDestroyedBy(const std::string& effectName) const {
  return !WasDestroyedBy(effectName);
}

// Lets one match count once per colour, however many of its tiles touch the pipe. The call records
// the match id, so asking twice about the same tile gives true and then false. Tiles without a
// match object share the id -1.
bool PipeSpawnerTile::IsNeighborValid(Ref<AbstractTile> tile) {
  if (!tile || !tile->IsMatched() || !InLargeMatch(tile)) return false;
  if (TileTypeAsset::Current()->GetTileFamily(tile->tileType) == "Blocker") return false;
  const auto match = tile->GetMyMatch();
  const int id = match ? match->GetUID() : -1;
  std::vector<int>& seen = _matchesByColor[tile->tileColor];
  if (std::ranges::find(seen, id) != seen.end()) return false;
  seen.push_back(id);
  return true;
}

// Keeps no record of match ids, so several tiles of one match can each count.
bool SuperChargerSpawnerTile::IsNeighborValid(Ref<AbstractTile> tile) {
  return InLargeMatch(tile) && !tile.Is<CrystalBombTile>() && !tile.Is<BlockerTile>();
}

void PipeSpawnerTile::HandleOnNearMatchReceived(Ref<AbstractTile> neighbour) {
  if (IsNeighborValid(neighbour)) DiscountAndSpawn();
}

void PipeSpawnerTile::SetGraphicToShow(int currentState) {
  if (pipeRenderer) pipeRenderer->SetGraphicToShow(currentState);
}

void PipeSpawnerTile::RaiseOnBeforeSpawn(Ref<AbstractTile> tile) {
  SpawnerTile::RaiseOnBeforeSpawn(tile);
  const Vec2 sense = nearMatch ? nearMatch->MatchSense() : Vec2{};
  using Sense = PipeSpawnerRenderer::MatchSense;
  // Away from the neighbour that fed it; row 0 is the top row.
  Sense away = Sense::Left;
  // A pipe at (3, 4) fed from (3, 3) has the sense (0, 1) and shakes to the right first. Left also
  // serves when there is no listener or the sense is not along one axis.
  if (sense.x == 0 && sense.y > 0)
    away = Sense::Right;
  else if (sense.x > 0 && sense.y == 0)
    away = Sense::Down;
  else if (sense.x < 0 && sense.y == 0)
    away = Sense::Up;
  if (pipeRenderer) pipeRenderer->DoBeforeSpawnEffect(this, away);
}

void PipeSpawnerTile::RaiseOnAfterSpawn(Ref<AbstractTile> tile) {
  SpawnerTile::RaiseOnAfterSpawn(tile);
  if (pipeRenderer) pipeRenderer->DoAfterSpawnEffect(tile);
}

// The renderer.

void PipeSpawnerRenderer::SetGraphicToShow(int state) {
  // States count from 1, so state 1 shows sprites[0]. A state outside the list leaves the present
  // sprite.
  if (state < 1 || state > static_cast<int>(sprites.size()) || !spriteRenderer) return;
  spriteRenderer->sprite = sprites[state - 1];
}

void PipeSpawnerRenderer::Effect(Ref<SceneObject> prefab, Vec3 position) {
  if (!prefab || !Match3Manager::IsInstanceValid()) return;
  const auto effect = Instantiate(prefab, Match3Manager::Instance()->fxPool);
  effect->transform->SetPosition(position);
  Destroy(effect, 2.f);
}

void PipeSpawnerRenderer::DoBeforeSpawnEffect(Ref<AbstractTile> fromTile, MatchSense sense) {
  if (fromTile) Effect(receiveMatchEffect, fromTile->transform->Position());
  if (!spawnAudio.empty()) AudioManager::Play(spawnAudio);
  DoShakeEffect(sense);
}

void PipeSpawnerRenderer::DoAfterSpawnEffect(Ref<AbstractTile> spawnedTile) {
  if (spawnedTile) Effect(tileSpawnedEffect, spawnedTile->transform->Position());
}

void PipeSpawnerRenderer::DoShakeEffect(MatchSense sense) {
  const float d = offsetShakeMove;
  const Vec3 offset = sense == MatchSense::Up      ? Vec3{0, d, 0}
                      : sense == MatchSense::Right ? Vec3{d, 0, 0}
                      : sense == MatchSense::Down  ? Vec3{0, -d, 0}
                                                   : Vec3{-d, 0, 0};
  // A shake asked for during another is dropped, since it would take a displaced position as its
  // rest.
  if (!_shaking) StartRoutine(Shake(offset));
}

Routine PipeSpawnerRenderer::Shake(Vec3 offset) {
  _shaking = true;
  const Vec3 rest = transform->LocalPosition();
  // Three swings of two moves and one move back make seven steps, so a step of 0.1 seconds gives
  // 0.7 in all.
  for (int i = 0; i < 3; ++i) {
    co_await tween::LocalMove(this, rest + offset, timeToShakeStep).OwnedBy(this);
    co_await tween::LocalMove(this, rest - offset, timeToShakeStep).OwnedBy(this);
  }
  co_await tween::LocalMove(this, rest, timeToShakeStep).OwnedBy(this);
  _shaking = false;
}

}  // namespace quillmoor
