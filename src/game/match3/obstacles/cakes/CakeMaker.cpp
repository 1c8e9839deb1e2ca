/*
 * Runs an obstacle that stands over several cells and bakes a cake after a set number of hits
 * until its stock is used up. HitCakeMaker counts the hit and passes it to the renderer, which
 * answers through two events: one names the target, whose tile is then locked, and the other swaps
 * that tile for a cake. The stock falls only at the second event, so a cake still in flight counts
 * as unspawned. When the stock reaches 0 the maker frees its cells and destroys its object.
 */
#include "game/match3/obstacles/cakes/CakeMaker.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/obstacles/cakes/CakeMakerRenderer.h"
#include "game/match3/obstacles/drops/DropTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(CakeMaker) { ENGINE_FIELDS(_fakeTilePrefabOverride); }

void CakeMaker::Awake() {
  // A maker counts as a drop item still to come, which the drop goal waits for.
  ++DropTile::aliveDropTiles;
  Base::Awake();
}

void CakeMaker::OnDestroy() {
  // Balances the increment in Awake; without it the count would stay too high after the maker has
  // gone.
  --DropTile::aliveDropTiles;
  Base::OnDestroy();
}

void CakeMaker::InitComponent(const CakeMakerConfiguration& configuration) {
  _cakeMakerConfiguration = configuration;
  _isMagnetPriority = configuration.isMagnetPriority;
  if (!Match3Manager::IsInstanceValid()) return;
  const auto prefab = Assets::Get<CakeMakerRenderer>(RENDERER_ADDRESSABLES_PATH);
  if (!prefab) return Log::Error("cake maker: no renderer at \"{}\"", RENDERER_ADDRESSABLES_PATH);
  if (!CoverOrWarn(configuration, "cake maker")) return;
  _cakeMakerRenderer = Instantiate(prefab, transform);
  _cakeMakerRenderer->transform->SetLocalPosition(kZero);
  StandOverCoveredPieces();
  // Starting hits count as already dealt, so the first cake needs that many fewer than the later
  // ones.
  _hitsRemainingToSpawn = HITS_TO_SPAWN - configuration.startingHits;
  _cakesRemainingToSpawn = configuration.totalCakesToSpawn;
  _cakeMakerRenderer->Init(configuration);
  _cakeMakerRenderer->OnSpawnCakeTargetSelected.Add(this, &Self::HandleOnSpawnCakeTargetSelected);
  _cakeMakerRenderer->OnSpawnCakeAnimationComplete.Add(this,
                                                       &Self::HandleOnSpawnCakeAnimationComplete);
  // Set last, so a maker whose setup returned early ignores hits instead of using a renderer it
  // does not have.
  _isInit = true;
}

void CakeMaker::HitMatchAwareBoardCoverer(TrayHitDirection hitDirection, Ref<ZRDestroyEffect>) {
  if (!_isInit) return;
  if (_cakeMakerRenderer->isAnimating || _cakeMakerRenderer->isMoving) {
    StartRoutine(WaitForCakeAnimationToFinish(hitDirection));
    return;
  }
  HitCakeMaker(hitDirection);
}

Routine CakeMaker::WaitForCakeAnimationToFinish(TrayHitDirection hitDirection) {
  while (_cakeMakerRenderer && _cakeMakerRenderer->isAnimating && _cakeMakerRenderer->isMoving)
    co_await NextFrame();
  // Other hits may have changed the count during the wait. After the last cake's final hit it
  // stays at 0 or below, so a late hit is dropped here.
  if (_hitsRemainingToSpawn >= 1 && _hitsRemainingToSpawn <= HITS_TO_SPAWN)
    HitCakeMaker(hitDirection);
}

void CakeMaker::HitCakeMaker(TrayHitDirection hitDirection) {
  // The count is refilled only while more than one cake is left; with the last one it stays at 0.
  // The board is marked unstable so that play does not count as settled while the cake is on its
  // way.
  if (--_hitsRemainingToSpawn <= 0 && _cakesRemainingToSpawn > 1) {
    _hitsRemainingToSpawn = HITS_TO_SPAWN;
    const auto logic = Match3Manager::Instance()->logic;
    logic->SetStabilityCooldownTimer(1);
    logic->SetIsBoardStable(false);
  }
  OnBoardCovererHit();
  _cakeMakerRenderer->CakeMakerHit(static_cast<int>(hitDirection), _cakesRemainingToSpawn < 2);
}

void CakeMaker::HandleOnSpawnCakeTargetSelected(Ref<Match3BoardPiece> target) {
  // The tile is held still until the cake arrives: it cannot be targeted, matched, shuffled or
  // moved by the player, and its fall is stopped.
  _lockedTileToSpawnOn = target ? target->Tile() : nullptr;
  const auto tile = _lockedTileToSpawnOn;
  if (!tile) return;
  tile->SetCantBeTarget(true);
  if (tile->gravity) tile->gravity->StopGravity();
  tile->canBeTileMatched = false;
  tile->canBeSquareMatched = false;
  tile->canBeShuffled = false;
  tile->isTileUserMoveable = false;
}

void CakeMaker::HandleOnSpawnCakeAnimationComplete(Ref<Match3BoardPiece> target,
                                                   Ref<SceneObject> flyer) {
  const auto manager = Match3Manager::Instance();
  manager->logic->TryCheckStableBoard();
  const int cakeKind = TileTypeAsset::Current()->GetTileByName("PetitFour");
  if (const auto tile = target->Tile()) tile->ForceTileDestroy(true, true, true, true);
  target->allowTileFalling = true;
  // Undoes the lock on the tile chosen earlier and forgets it, so the next cake starts without
  // one.
  if (const auto locked = std::exchange(_lockedTileToSpawnOn, nullptr))
    locked->ResetTileToCachedSettings();
  const auto cake =
      manager->BoardRenderer()->SpawnSpecificTileAt(target->BoardPosition, cakeKind, -1);
  if (cake) {
    cake->flyerTilePrefabOverride = _fakeTilePrefabOverride;
    // The real cake is hidden at scale 0 while the flyer grows in its place; after a quarter of a
    // second the two are swapped. Without a flyer the cake is shown at once.
    cake->transform->SetLocalScale(kZero);
  }
  _cakeMakerRenderer->RemoveCurrentlyTargeted(target);
  --_cakesRemainingToSpawn;
  if (flyer && cake) {
    flyer->transform->SetPosition(cake->transform->Position());
    tween::Scale(flyer, kOne, 0.25f).OnComplete(flyer, [flyer, cake] {
      if (cake) cake->transform->SetLocalScale(kOne);
      Destroy(flyer);
    });
  } else if (cake) {
    cake->transform->SetLocalScale(kOne);
  }
  // A forced removal goes on from cake to cake. With three left, the landing of the first leaves 2
  // and starts another round, the next leaves 1 and starts the last, and at 0 the maker goes.
  if (_forcingRemoval && _cakesRemainingToSpawn > 0) {
    _forcingRemoval = false;
    StartRoutine(RemoveAllRemainingHits());
  }
  if (_cakesRemainingToSpawn >= 1) return;
  // The delay matches the flyer's quarter second, so the last cake can appear before the maker is
  // destroyed.
  CallAfter(this, RealSeconds(0.25), [this, flyer] {
    if (flyer) Destroy(flyer);
    DestroyCakeMaker(true);
  });
}

void CakeMaker::DestroyCakeMaker(bool unblockAffectedTiles) {
  BlockShuffle();
  if (unblockAffectedTiles) UnblockAllAffectedTilesAndPieces();
  if (_cakeMakerRenderer) {
    RemoveAll(this, _cakeMakerRenderer->OnSpawnCakeTargetSelected,
              _cakeMakerRenderer->OnSpawnCakeAnimationComplete);
  }
  RemoveAllListeners();
  Destroy(sceneObject);
}

Routine CakeMaker::RemoveAllRemainingHits() {
  // The number of hits is taken once at the start, because HitCakeMaker refills the field when a
  // cake is due and a loop on the field itself would run on.
  for (int hits = _hitsRemainingToSpawn; hits > 0; --hits) {
    HitCover(false);
    co_await Seconds(0.1);
  }
  // A sled makes it bake every cake, one after the other.
  if (_cakesRemainingToSpawn > 1) _forcingRemoval = true;
}

}  // namespace quillmoor
