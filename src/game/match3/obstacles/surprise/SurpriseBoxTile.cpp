/*
 * Opens a box after its last layer and replaces tiles elsewhere on the board. HittingTile packs
 * what the firing needs into a shared Volley and starts Fire on the level manager. Fire picks the
 * targets and starts one Launch for each; Launch waits for its projectile and hands over to
 * SpawnTile. The last SpawnTile to finish releases the held tiles and asks for a stable board
 * check. Routines share the Volley by pointer, while _targetedBoardPieces is shared by all boxes.
 */
#include "game/match3/obstacles/surprise/SurpriseBoxTile.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"
#include "game/match3/obstacles/monolith/MonolithProjectile.h"
#include "game/match3/obstacles/surprise/SurpriseBoxController.h"
#include "game/match3/obstacles/surprise/SurpriseBoxTileRenderer.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/targeting/AISearchController.h"

namespace quillmoor {

/// What a burst box's firing needs, which outlives the box.
struct SurpriseBoxTile::Volley {
  // May be empty by the time the volley uses it, so each use tests it first.
  Ref<SurpriseBoxTile> box;
  Ref<SurpriseBoxController> controller;
  Ref<SurpriseBoxTileRenderer> renderer;
  Shared<TileSpawnRule> overrideRule;
  // Below 1, the controller's spawnCount is used instead.
  int overrideCount = -1;
  float delayAfterImpact = 0.1f, spawnDelay = 0.5f, betweenSpawns = 0.25f;
  Vec3 position{};
  // Spawns still to finish; whichever brings it to 0 closes the volley.
  int waiting = 0;
  TileList lockedTiles;
};

ENGINE_DESCRIBE(SurpriseBoxTile) {
  ENGINE_FIELDS(OverrideSpawnRule, OverrideNumLayers, OverrideSpawnCount,
                _delayAfterImpactBurstToSpawnTile, _spawnTileDelay, _delayBetweenSpawns,
                _destroyDelay);
}

// The win flag keeps a box that opens after the win from starting a volley.
void SurpriseBoxTile::InitComponent() {
  Base::InitComponent();
  Match3Logic::OnWinGameImmediate.Add(this, [this] {
    Match3Logic::OnWinGameImmediate.RemoveAll(this);
    _isGameWon = true;
  });
}

// Inactive children are searched too, so a disabled controller still supplies its configuration.
Ref<SurpriseBoxController> SurpriseBoxTile::FindController() const {
  const auto renderer = boardRenderer();
  return renderer ? renderer->GetComponentInChildren<SurpriseBoxController>(Inactive::Include)
                  : nullptr;
}

void SurpriseBoxTile::InitRenderer() {
  if (!_controller) _controller = FindController();
  // With OverrideNumLayers set, or no controller, the tile keeps the NumLayers it already has.
  // This must precede the renderer's Init, which is given the count.
  if (!OverrideNumLayers && _controller) NumLayers = _controller->config.numLayers;
  _renderer = BlockerRenderer().As<SurpriseBoxTileRenderer>();
  if (_renderer) _renderer->Init({NumLayers, this});
}

void SurpriseBoxTile::HittingTile() {
  Base::HittingTile();
  // Tested after the base has handled the hit, so it sees the layers that are left. _isDestroyed
  // is never set back, so further hits on an open box cannot start a second volley.
  if (NumLayers >= 1 || _isSpawningTiles || _isGameWon || _isDestroyed) return;
  _isDestroyed = true;
  auto volley = std::make_shared<Volley>();
  *volley = {.box = this,
             .controller = _controller,
             .renderer = _renderer,
             .overrideRule = OverrideSpawnRule,
             .overrideCount = OverrideSpawnCount,
             .delayAfterImpact = _delayAfterImpactBurstToSpawnTile,
             .spawnDelay = _spawnTileDelay,
             .betweenSpawns = _delayBetweenSpawns};
  _isSpawningTiles = true;
  // The level, not the box, runs the volley: the box leaves the board before it is over.
  StartRoutineFor(Match3Manager::Instance(), Fire(volley));
}

// A box with layers left is destroyed at once. An opened one waits _destroyDelay first, with the
// four arguments copied into the callback.
void SurpriseBoxTile::TileDestroy(bool useEffect, bool usePoints, bool useSound,
                                  bool useBulkFxSound) {
  if (NumLayers >= 1) return Base::TileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
  CallAfter(this, Seconds(_destroyDelay),
            [=, this] { Base::TileDestroy(useEffect, usePoints, useSound, useBulkFxSound); });
}

Routine SurpriseBoxTile::Fire(std::shared_ptr<Volley> volley) {
  co_await Seconds(volley->spawnDelay);
  const auto manager = Match3Manager::Instance();
  // A second try, for a box whose InitRenderer found no controller.
  if (!volley->controller && volley->box) volley->controller = volley->box->FindController();
  manager->logic->SetStabilityCooldownTimer(1);
  // An override of 4 gives 4 tiles; with the default of -1 the controller's spawnCount decides, or
  // 1 if there is no controller.
  const int count = volley->overrideCount >= 1
                        ? volley->overrideCount
                        : (volley->controller ? volley->controller->config.spawnCount : 1);
  volley->waiting = count;
  if (volley->box) volley->position = volley->box->transform->Position();
  // The wait sits in the loop's step, so a continue also passes a frame before asking for another
  // target. Only a successful launch lowers remaining, so rejected targets cost time but no tiles.
  for (int remaining = count; remaining > 0; co_await NextFrame()) {
    const AISearchTarget target = manager->aiSearchController->GetSurpriseBoxAITarget();
    const Ref<Match3BoardPiece> piece = target.tile ? target.tile->BoardPiece() : target.piece;
    // The set is shared, so two projectiles, even from different boxes, are not in flight to one
    // cell.
    if (!piece || _targetedBoardPieces.contains(piece)) continue;
    // A piece barred from targeting is still accepted if it is covered or has darkness.
    if (piece->boardPieceCantBeTarget && !piece->IsCovered() &&
        !piece->GetIfBoardPieceHasDarkness()) {
      continue;
    }
    const auto tile = piece->Tile();
    // Only a settled tile will do: one that is matched, broken, immune or falling may be gone or
    // elsewhere when the projectile arrives. A rejected tile has its can't-be-target mark taken
    // off before the next try.
    if (!tile || tile->IsMatched() || tile->isBroken() || tile->IsInmune ||
        (tile->gravity && tile->gravity->isFalling())) {
      if (tile) tile->SetCantBeTarget(false);
      continue;
    }
    // Held before the launch, because the projectile may set off much later. The tile is recorded
    // in lockedTiles and stays there until the whole volley is done.
    Lock(*volley, tile);
    _targetedBoardPieces.insert(piece);
    // Launches are staggered: with a count of 3 and 0.25 between spawns, remaining runs 3, 2, 1
    // and the delays are 0, 0.25 and 0.5 seconds.
    StartRoutineFor(manager,
                    Launch(volley, volley->betweenSpawns * (count - remaining), piece, tile));
    --remaining;
  }
}

void SurpriseBoxTile::Lock(Volley& volley, Ref<AbstractTile> tile) {
  MonolithProjectile::HoldTarget(tile, volley.lockedTiles);
}

Routine SurpriseBoxTile::Launch(std::shared_ptr<Volley> volley, float delay,
                                Ref<Match3BoardPiece> piece, Ref<AbstractTile> tile) {
  if (delay > 0) co_await Seconds(delay);
  const auto renderer = volley->renderer;
  const Ref<SceneObject> prefab = renderer ? renderer->projectilePrefab() : nullptr;
  const Vec3 offset = renderer ? renderer->impactBurstSpawnOffset() : Vec3{};
  const auto projectile = prefab ? Instantiate(prefab, volley->position + offset, kNoRotation,
                                               Match3Manager::Instance()->fxPool)
                                       ->GetComponent<MonolithProjectile>()
                                 : nullptr;
  // With no projectile to fly, the tile is spawned directly, so the volley's count still comes
  // down.
  if (!projectile) {
    _targetedBoardPieces.erase(piece);
    co_await SpawnTile(volley, piece);
    co_return;
  }
  projectile->Init(piece, tile);
  bool landed = false;
  // The handler writes to a local of this routine, which stays alive while the loop below waits.
  // The loop also ends if the projectile disappears without landing, and the spawn goes ahead all
  // the same.
  projectile->FlightComplete.AddOwnerless([&landed](Ref<MonolithProjectile>, Ref<Match3BoardPiece>,
                                                    Ref<AbstractTile>) { landed = true; });
  while (!landed && projectile) co_await NextFrame();
  if (projectile) Destroy(projectile->sceneObject);
  // The cell is open to other targeting from here, before its new tile is in place.
  _targetedBoardPieces.erase(piece);
  co_await SpawnTile(volley, piece);
}

Routine SurpriseBoxTile::SpawnTile(std::shared_ptr<Volley> volley, Ref<Match3BoardPiece> piece) {
  const auto renderer = volley->renderer;
  if (renderer && renderer->impactBurstPrefab() && piece) {
    const auto burst = Instantiate(renderer->impactBurstPrefab(), piece->transform->Position(),
                                   kNoRotation, Match3Manager::Instance()->fxPool);
    if (const auto particles = burst->GetComponent<ParticleSystem>()) {
      // The burst is kept for twice the particle duration: a duration of 1.5 gives 3 seconds.
      Destroy(burst, 2 * particles->duration);
      particles->Play();
    }
  }
  co_await Seconds(volley->delayAfterImpact);
  if (piece) {
    // The old tile has to go before the new one is placed. Blockers are forced out, while a plain
    // tile is first made destructible so that Destroy can act on one that was not.
    if (const auto tile = piece->Tile()) {
      if (const auto blocker = tile.As<BlockerTile>()) {
        if (const auto aware = blocker.As<MatchAwareBlockerTile>())
          aware->ForceSpawnedTileToDestory();
        blocker->ForceTileDestroy();
      } else {
        tile->SetIsDestructible(true);
        tile->Destroy();
      }
    }
    // The box's own rule comes first and the controller's fills in when that gives no entry. With
    // neither, kind 0 and color -1 are asked for.
    Shared<RuleEntry> entry =
        volley->overrideRule ? volley->overrideRule->GetRandomWeightedSpawnRule() : nullptr;
    if (!entry && volley->controller) entry = volley->controller->GetSpawnRule();
    const int kind = entry ? entry->RuleTileType() : 0;
    const int color = entry ? entry->RuleTileColor() : -1;
    const auto board = Match3Manager::Instance()->BoardRenderer();
    if (const auto spawned =
            board ? board->SpawnSpecificTileByMonolithAt(piece->BoardPosition, kind, color)
                  : nullptr) {
      spawned->MakeTemporallyImmune();
    }
  }
  // Reached even when the piece is gone, so a lost target cannot hold the volley open. With a
  // count of 3 the first two to finish leave 2 and 1 and stop here; the third goes on to release
  // the tiles.
  if (--volley->waiting > 0) co_return;
  // The held tiles are released before the stability check, so that it runs on a board without
  // this volley's holds.
  MonolithProjectile::ReleaseTargets(volley->lockedTiles);
  Match3Manager::Instance()->logic->TryCheckStableBoard();
  if (volley->box) volley->box->_isSpawningTiles = false;
}

}  // namespace quillmoor
