/*
 * Runs a monolith from setup to its volleys. Each counted hit lowers a countdown; at zero it is
 * refilled and SpawnProjectiles picks targets, locks their tiles and starts one SpawnProjectile
 * routine for each, which waits out the flight and hands over to SpawnTile. The last SpawnTile to
 * finish releases the locks and lets hits count again. Hits do nothing before setup succeeds or
 * after the game is won.
 */
#include "game/match3/obstacles/monolith/Monolith.h"

#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Type.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/ZRDestroyEffect.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"
#include "game/match3/obstacles/monolith/MonolithProjectile.h"
#include "game/match3/obstacles/monolith/MonolithRenderer.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

namespace {

// Compares by registered type name, and is false for a null effect or an unknown name.
bool IsColorBombPair(Ref<ZRDestroyEffect> effect) {
  const Type* pair = Type::Find("ZRDestroyEffect_ColorBombColorBomb");
  return effect && pair && effect->GetType().IsA(*pair);
}

Ref<SceneObject> Burst(Ref<SceneObject> prefab, Vec3 at) {
  if (!prefab) return nullptr;
  const auto copy = Instantiate(prefab, at, kNoRotation, Match3Manager::Instance()->fxPool);
  // Only a copy with a particle system gets a timed removal here; the caller gets the others back
  // with no end set.
  if (const auto particles = copy->GetComponent<ParticleSystem>()) {
    Destroy(copy, 2 * particles->duration);
    particles->Play();
  }
  return copy;
}

}  // namespace

ENGINE_DESCRIBE(Monolith) { ENGINE_FIELDS(_delayAfterImpactBurstToSpawnTile, _spawnTileDelay); }

void Monolith::InitComponent(const MonolithConfiguration& configuration) {
  _monolithConfiguration = configuration;
  _isMagnetPriority = configuration.isMagnetPriority;
  // Type 0 gives colour 1, the same shift as in the renderer's address.
  _tileColorToSpawn = configuration.monolithType + 1;
  _tileTypeToSpawn = configuration.monolithType == SUPER_CHARGER_MONOLITH_TYPE
                         ? TileTypeAsset::Current()->GetTileByName("SuperCharger")
                         : TileTypeAsset::NORMAL;
  // Each early return leaves _isInit false, so HitMonolith ignores this monolith's hits.
  if (!Match3Manager::IsInstanceValid()) return;
  const std::string address =
      fmt::format(fmt::runtime(RENDERER_ADDRESSABLES_PATH), configuration.monolithType + 1);
  const auto prefab = Assets::Get<MonolithRenderer>(address);
  if (!prefab) return Log::Error("monolith: no renderer at \"{}\"", address);
  if (!CoverOrWarn(configuration, "monolith")) return;
  _isGameWon = false;
  Match3Logic::OnWinGameImmediate.Add(this, [this] {
    Match3Logic::OnWinGameImmediate.RemoveAll(this);
    _isGameWon = true;
  });
  _monolithRenderer = Instantiate(prefab, transform);
  _monolithRenderer->transform->SetLocalPosition(kZero);
  StandOverCoveredPieces();
  // Starting hits shorten the first charge only: 3 to spawn with 1 already given leaves 2, and
  // refills go back to 3.
  _hitsRemainingToSpawn = configuration.hitsToSpawn - configuration.startingHits;
  _monolithRenderer->Init(configuration);
  _isInit = true;
}

void Monolith::OnDestroy() {
  Base::OnDestroy();
  Match3Logic::OnWinGameImmediate.RemoveAll(this);
}

void Monolith::HitMatchAwareBoardCoverer(TrayHitDirection hitDirection,
                                         Ref<ZRDestroyEffect> effect) {
  // Such a pair neither charges the monolith nor reaches OnBoardCovererHit from here.
  if (!IsColorBombPair(effect)) HitMonolith(hitDirection);
}

void Monolith::HitMonolith(TrayHitDirection hitDirection) {
  if (!_isInit || _isGameWon) return;
  // Hits during a volley don't charge, but OnBoardCovererHit still runs for them.
  if (!_isSpawningTiles) {
    if (--_hitsRemainingToSpawn <= 0) {
      _hitsRemainingToSpawn = _monolithConfiguration.hitsToSpawn;
      StartRoutine(SpawnProjectiles());
    }
    if (_monolithRenderer) _monolithRenderer->MonolithHit(static_cast<int>(hitDirection));
  }
  OnBoardCovererHit();
}

Routine Monolith::SpawnProjectiles() {
  OnBoardCovererSpawned();
  _isSpawningTiles = true;
  const auto manager = Match3Manager::Instance();
  manager->logic->SetStabilityCooldownTimer(1);
  const int count = _monolithConfiguration.tilesToSpawnCount;
  int left = count;
  // Set to the whole volley before any launch, so an early landing can't bring it to zero while
  // others are still due.
  _tilesWaitingToSpawn = left;
  const Vec3 muzzle = transform->Position() + _monolithRenderer->impactBurstSpawnOffset();
  Burst(_monolithRenderer->startSpawnEffectPrefab(), muzzle);
  // The wait sits in the loop's step, so a rejected target also costs a frame instead of spinning
  // on the same search.
  for (; left > 0; co_await NextFrame()) {
    const AISearchTarget found = manager->aiSearchController->GetMonolithPowerUpTarget();
    const Ref<Match3BoardPiece> target = found.tile ? found.tile->BoardPiece() : found.piece;
    if (!target || _targetedBoardPieces.contains(target) || !target->Tile()) continue;
    // A piece marked as no target is still accepted when it is covered or in darkness.
    if (target->boardPieceCantBeTarget && !target->IsCovered() &&
        !target->GetIfBoardPieceHasDarkness()) {
      continue;
    }
    const auto tile = target->Tile();
    // Up to ten finds of the monolith's own colour are passed over; the counter then reads 10 and
    // the next one is no longer refused for its colour, so a board full of it can't stall the
    // volley.
    const bool sameColor =
        tile->tileColor == _tileColorToSpawn &&
        _attemptsToSpawnButOnlySameColorFound < MAX_ATTEMPTS_TO_SPAWN_NOT_ON_SAME_COLOR;
    if (tile->IsMatched() || tile->isBroken() || tile->IsInmune ||
        (tile->gravity && tile->gravity->isFalling()) || sameColor) {
      tile->SetCantBeTarget(false);
      if (sameColor) ++_attemptsToSpawnButOnlySameColorFound;
      continue;
    }
    // Locked before the launch, since the tile must stay in its cell through the delay and the
    // flight.
    LockTile(tile);
    _targetedBoardPieces.insert(target);
    // With the default 0.25 seconds, three tiles wait 0, 0.25 and 0.5 seconds.
    StartRoutine(SpawnProjectile(_spawnTileDelay * (count - left), target, tile));
    --left;
    _attemptsToSpawnButOnlySameColorFound = 0;
  }
}

void Monolith::LockTile(Ref<AbstractTile> tile) {
  MonolithProjectile::HoldTarget(tile, _lockedTiles);
}

Routine Monolith::SpawnProjectile(float spawnDelay, Ref<Match3BoardPiece> target,
                                  Ref<AbstractTile> tile) {
  if (spawnDelay > 0) co_await Seconds(spawnDelay);
  const auto prefab = _monolithRenderer ? _monolithRenderer->projectilePrefab() : nullptr;
  const Vec3 muzzle = transform->Position() +
                      (_monolithRenderer ? _monolithRenderer->impactBurstSpawnOffset() : kZero);
  const auto projectile =
      prefab ? Instantiate(prefab, muzzle, kNoRotation, Match3Manager::Instance()->fxPool)
                   ->GetComponent<MonolithProjectile>()
             : nullptr;
  if (projectile) {
    projectile->Init(target, tile);
    bool landed = false;
    // Must be added before the projectile's Start, which reports landing at once when it has no
    // target.
    projectile->FlightComplete.AddOwnerless([&landed](Ref<MonolithProjectile>,
                                                      Ref<Match3BoardPiece>,
                                                      Ref<AbstractTile>) { landed = true; });
    while (!landed && projectile) co_await NextFrame();
    if (projectile) Destroy(projectile->sceneObject);
  }
  _targetedBoardPieces.erase(target);
  co_await SpawnTile(target);
}

Routine Monolith::SpawnTile(Ref<Match3BoardPiece> target) {
  if (target && _monolithRenderer)
    Burst(_monolithRenderer->impactBurstPrefab(), target->transform->Position());
  co_await Seconds(_delayAfterImpactBurstToSpawnTile);
  // A target lost on the way skips the replacement but still counts below, otherwise the volley
  // would never end.
  if (target) {
    if (const auto tile = target->Tile()) {
      if (const auto blocker = tile.As<BlockerTile>()) {
        if (const auto aware = blocker.As<MatchAwareBlockerTile>())
          aware->ForceSpawnedTileToDestory();
        blocker->ForceTileDestroy(true, true, true, true);
      } else {
        tile->SetIsDestructible(true);
        tile->Destroy(true, true, true, true);
      }
    }
    target->ResetToInitialCachedData(false, false, false);
    const auto board = Match3Manager::Instance()->BoardRenderer();
    if (const auto spawned = board ? board->SpawnSpecificTileByMonolithAt(
                                         target->BoardPosition, _tileTypeToSpawn, _tileColorToSpawn)
                                   : nullptr) {
      spawned->MakeTemporallyImmune();
    }
  }
  // With three tiles the count goes 2, 1, 0, and only the last goes on to release the locks, ask
  // for a stability check and reopen charging.
  if (--_tilesWaitingToSpawn > 0) co_return;
  MonolithProjectile::ReleaseTargets(_lockedTiles);
  Match3Manager::Instance()->logic->TryCheckStableBoard();
  _isSpawningTiles = false;
}

}  // namespace quillmoor
