/*
 * Drives a crystal bomb from the swap to its last hit. LogicChain sets off a gust on the bomb's
 * own cell, then locks targets one by one and starts a flight to each; a subclass supplies the
 * flight and reports the landing through HitTarget. Flights may overlap, so a counter tells
 * LogicChain when the last has landed. Each hit either destroys what is on the target or fires the
 * swapped partner's effect there. Locks and cell subscriptions last from the launch to the hit,
 * and the finish handler restores the tiles that are still locked.
 */
#include "game/match3/effects/butterfly/AbstractZRDestroyEffect_CrystalBomb.h"

#include "engine/reflect/Describe.h"
#include "game/debug/crash/ILogReporter.h"
#include "game/match3/board/pieces/LayeredBoardPiece.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/obstacles/drops/DropTile.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/specials/crystal/CrystalBombTile.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/match3/tiles/TriggerTile.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {
namespace {

/// A board may have nothing left to aim at.
constexpr float kSecondsToFindTarget = 2;

// Needs a tile that is not null, which LockTarget checks first. Auxiliary tiles pass even when
// they are indestructible.
bool IsValidTarget(Ref<AbstractTile> tile) {
  return !tile->isDestroying && !tile->isBroken() && !tile->IsMatched() &&
         tile->canBeClearedByTriggerTiles && EffectTargets::IsInPlay(tile) && tile->BoardPiece() &&
         (tile.Is<AuxiliarTile>() || tile->isDestructible());
}

}  // namespace

ENGINE_DESCRIBE(AbstractZRDestroyEffect_CrystalBomb) {
  ENGINE_FIELDS(bombEffect, absorbParticlesPrefab, releaseParticlesPrefab, impactParticlesPrefab,
                absorbTime, trailPrefab, targetLockPrefab, trailsToLaunch, timeDelayBetweenMagnets,
                _shouldBaseCreateTargetLock, _fakeButterflySprite);
}

void AbstractZRDestroyEffect_CrystalBomb::Awake() {
  Base::Awake();
  destroyEffectType = "CrystalBomb";
  OnEffectFinished.Add(this, &Self::OnCrystalBombDestroyEffectFinished);
}

void AbstractZRDestroyEffect_CrystalBomb::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                              const ValueList&) {
  SetOwnerTile(owner);
  _crystalBomb = owner.As<CrystalBombTile>();
  destroyColor = owner->tileColor;
  _toInstantiatePosition = owner->transform->Position();
  EffectVisuals::Place(this, _toInstantiatePosition);
  if (const auto partner = owner->theOtherTileSwitched.As<TriggerTile>()) {
    _theOtherTile = partner;
    _alreadyHitByEffectTile.insert(partner);
    // Two crystal bombs swapped together leave this null, so their targets take plain hits instead
    // of a partner's effect.
    if (partner->tileType != TileTypeAsset::CRYSTALBOMB) _futureEffect = partner->TriggerEffect();
    // Granted for this one kind of partner effect, and used up by the first stopper it meets in
    // FirePartnerAt.
    _bypassICraftedSpecialStoppers =
        _futureEffect && _futureEffect->Name() == "NivoraDirectionalDestroyEffect";
  }
  Shake();
  StartRoutine(LogicChain());
}

Routine AbstractZRDestroyEffect_CrystalBomb::LogicChain() {
  PlayDestroySound();
  const auto gust = Instantiate(bombEffect);
  gust->numNeighborLayersToExplode = numNeighborLayersToExplode;
  gust->InitAndLaunchEffect(ownerTile(), {});
  if (_crystalBomb->isTriggerCombined) EffectTargets::PoolPoints(_crystalBomb, _theOtherTile);
  co_await TakeOff();

  if (_fakeButterflySprite) _fakeButterflySprite->SetActive(false);
  for (int magnet = 0; magnet < trailsToLaunch; ++magnet) {
    // This returns as soon as a flight has started, not when it lands, so later magnets set off
    // while earlier ones are still in the air.
    co_await AttackNextTarget();
    if (trailsToLaunch > 1) co_await Seconds(timeDelayBetweenMagnets);
  }
  // AttackTarget adds one to the counter and HitTarget takes one off. A MoveTrailAndDoLogic that
  // never leads to HitTarget would therefore keep the effect from ever finishing.
  co_await While([this] { return _targetsBeingAttacked > 0; });
  // The loop runs over a copy because StopWatching erases from the list itself.
  for (const auto& piece : PieceList(_affectedBoardPieces)) {
    StopWatching(piece);
    if (piece->Tile() && !piece->Tile()->isDestroying) piece->Tile()->SetCantBeTarget(false);
  }
  OnEffectFinished(this);
}

Routine AbstractZRDestroyEffect_CrystalBomb::TakeOff() {
  // If either prefab is missing, both bursts and the wait between them are skipped.
  if (!absorbParticlesPrefab || !releaseParticlesPrefab) co_return;
  EffectVisuals::Spawn(absorbParticlesPrefab, transform->Position(), absorbTime);
  co_await Seconds(absorbTime);
  EffectVisuals::Spawn(releaseParticlesPrefab, transform->Position(), EffectVisuals::kLongLifetime);
}

Routine AbstractZRDestroyEffect_CrystalBomb::AttackNextTarget() {
  // The search is repeated every frame, and a magnet that finds nothing in time is dropped without
  // a flight. Three trails with no target at all take about 3 * 2 = 6 seconds, plus the pauses
  // between them.
  for (float waited = 0; waited < kSecondsToFindTarget; waited += Time::DeltaTime()) {
    if (const auto piece = LockTarget()) co_return AttackTarget(piece);
    co_await NextFrame();
  }
}

Ref<Match3BoardPiece> AbstractZRDestroyEffect_CrystalBomb::LockTarget() {
  const auto target = _crystalBomb->GetBestTarget(_previousTargets);
  if (!target) return nullptr;
  const auto tile = target.tile;
  if (!tile) {
    // An empty cell has no tile to lock, so the piece itself carries the mark until a tile change
    // or the hit clears it.
    if (target.piece) target.piece->boardPieceCantBeTarget = true;
    return target.piece;
  }
  // Null sends AttackNextTarget round again on the next frame, when the piece may name another
  // target.
  if (!IsValidTarget(tile)) return nullptr;
  EffectTargets::Reserve(tile);
  EffectTargets::SetGravity(tile, false);
  // This flag and the matched state below both make IsValidTarget refuse the tile, so a later
  // magnet cannot lock it again before the hit.
  tile->canBeClearedByTriggerTiles = false;
  tile->SetIsMatched(true);
  _lockedTiles.push_back(tile);
  return tile->BoardPiece();
}

void AbstractZRDestroyEffect_CrystalBomb::AttackTarget(Ref<Match3BoardPiece> piece) {
  ++_targetsBeingAttacked;
  // Handed to GetBestTarget for the next magnet, so that the choice can take earlier targets into
  // account.
  _previousTargets.insert(piece);
  const auto targetLock = _shouldBaseCreateTargetLock ? SpawnTargetLockedGraphic(piece) : nullptr;
  piece->OnTileChange.Add(this, &Self::HandleOnTileChange);
  _affectedBoardPieces.push_back(piece);
  StartRoutine(MoveTrailAndDoLogic(piece, targetLock,
                                   EffectVisuals::Spawn(trailPrefab, _toInstantiatePosition)));
}

Ref<SceneObject> AbstractZRDestroyEffect_CrystalBomb::SpawnTargetLockedGraphic(
    Ref<Match3BoardPiece> target) {
  return EffectVisuals::Burst(targetLockPrefab, target->transform->Position());
}

// The mark follows whatever tile comes to the targeted cell.
void AbstractZRDestroyEffect_CrystalBomb::HandleOnTileChange(Ref<Match3BoardPiece> piece,
                                                             Ref<AbstractTile> newTile,
                                                             Ref<AbstractTile> oldTile) {
  if (oldTile) oldTile->SetCantBeTarget(false);
  if (newTile) newTile->SetCantBeTarget(true);
  // The piece's own mark stands for an empty cell; once a tile arrives, that tile carries the mark
  // instead.
  piece->boardPieceCantBeTarget = false;
}

void AbstractZRDestroyEffect_CrystalBomb::StopWatching(Ref<Match3BoardPiece> piece) {
  piece->OnTileChange.RemoveAll(this);
  std::erase(_affectedBoardPieces, piece);
}

void AbstractZRDestroyEffect_CrystalBomb::HitTarget(Ref<Match3BoardPiece> target) {
  // Counted down before the null check: a target that has vanished must still end its flight, or
  // LogicChain would wait forever.
  --_targetsBeingAttacked;
  if (!target) return;
  target->boardPieceCantBeTarget = false;
  EffectVisuals::Spawn(impactParticlesPrefab, target->transform->Position(),
                       EffectVisuals::kLongLifetime);
  // Unsubscribing comes before the destruction below, so the tile change it causes does not mark
  // the next tile on this cell as taken.
  StopWatching(target);
  // This may not be the tile that was locked. A locked tile that has left the cell stays in
  // _lockedTiles and is restored when the effect finishes.
  if (const auto tile = target->Tile()) {
    EffectTargets::Restore(tile);
    std::erase(_lockedTiles, tile);
    _alreadyHitByEffectTile.erase(tile);
  }
  if (target.Is<LayeredBoardPiece>()) return DestroyLayeredBoardPiece(target);
  DestroyTileLogic(target);
}

void AbstractZRDestroyEffect_CrystalBomb::DestroyTileLogic(Ref<Match3BoardPiece> piece) {
  const auto tile = piece->Tile();
  // Raised before anything is destroyed, so listeners see the tile while it is still on its piece.
  if (tile) OnCrystalBombDestroyTile(tile, ownerTile());
  // With a partner, its effect does the clearing, and the tile is not hit directly except for the
  // one kind below under a bomb.
  if (_futureEffect) {
    FirePartnerAt(piece);
    if (_theOtherTile->tileType == TileTypeAsset::BOMB &&
        EffectTargets::IsKind(tile, "AuxiliarPanelTile")) {
      EffectTargets::Strike(tile, GetDestroyEffectType());
    }
    return;
  }
  if (!tile) return;
  tile->SetDestroyedBy(GetDestroyEffectType());
  piece->BoardPieceHitByDestroyEffect(this);
  // Auxiliary tiles get only the hit on their piece above.
  if (!tile.Is<AuxiliarTile>()) tile->Destroy();
}

void AbstractZRDestroyEffect_CrystalBomb::DestroyLayeredBoardPiece(Ref<Match3BoardPiece> piece) {
  if (_futureEffect) FirePartnerAt(piece);
  // Read after the partner has fired, since its effect may already have changed what lies on the
  // cell.
  const auto tile = piece->Tile();
  if (tile && (tile->isDestructible() || (tile.Is<AuxiliarTile>() && !tile->isDestroying))) {
    OnCrystalBombDestroyTile(tile, ownerTile());
    EffectTargets::Strike(tile, GetDestroyEffectType());
    piece->BoardPieceHitByDestroyEffect(this);
    // Any other tile takes a layer with it.
    if (!tile.Is<DropTile>()) return;
  }
  // Reached when the cell is empty, when its tile cannot be destroyed, or after a drop tile has
  // been struck.
  piece->HitPiece();
}

void AbstractZRDestroyEffect_CrystalBomb::FirePartnerAt(Ref<Match3BoardPiece> piece) {
  const auto partner = _theOtherTile;
  if (!partner) return;
  partner->tileGraphicController->NullifyDestroyRendererPrefab();
  // The partner must leave its own cell before SpawnInitAndLaunchCombinedEffect points it at the
  // target's piece.
  if (partner->IsOnItsPiece()) partner->BoardPiece()->RemoveTile();
  EffectTargets::Strike(partner, GetDestroyEffectType());
  const auto stopper = piece->Tile().As<ICraftedSpecialStopper>();
  if (stopper && std::exchange(_bypassICraftedSpecialStoppers, false))
    stopper->OverrideBlockCraftedEffectPropagation();
  SpawnInitAndLaunchCombinedEffect(piece);
}

// The partner's effect acts as if the partner lay on the target's cell.
void AbstractZRDestroyEffect_CrystalBomb::SpawnInitAndLaunchCombinedEffect(
    Ref<Match3BoardPiece> piece) {
  // Records how far the launch got, for the error report. "True|False|True|" means that there was
  // a partner, the target cell was empty, the partner was a trigger tile, and the exception came
  // before the check on the new object.
  std::string checks;
  const auto check = [&checks](bool holds) { checks += holds ? "True|" : "False|"; };
  try {
    check(bool(_theOtherTile));
    check(bool(piece->Tile()));
    check(_theOtherTile.Is<TriggerTile>());
    const auto object = Instantiate(_futureEffect);
    check(bool(object));
    const auto effect = object->GetComponent<DestroyEffect>();
    check(bool(effect));
    _theOtherTile->SetBoardPiece(piece);
    _theOtherTile->transform->SetPosition(piece->transform->Position());
    effect->InitAndLaunchEffect(_theOtherTile, {});
  } catch (const std::exception& error) {
    if (const auto reporter = Service::Get<ILogReporter>()) {
      reporter->ReportException(std::make_exception_ptr(std::runtime_error(checks + error.what())));
    }
  }
}

void AbstractZRDestroyEffect_CrystalBomb::OnCrystalBombDestroyEffectFinished() {
  EffectTargets::FinishTrigger(ownerTile());
  SetOwnerTile(nullptr);
  // What is left here was locked but was no longer on its cell when the flight landed.
  for (const auto& tile : _lockedTiles) EffectTargets::Restore(tile);
  EffectTargets::FinishTrigger(_theOtherTile);
  Destroy(sceneObject);
}

}  // namespace quillmoor
