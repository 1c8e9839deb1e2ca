/*
 * Runs a bomb's blast from launch to cleanup. The launch holds the neighbours in place and starts
 * ScaleCollider, which grows the trigger volume; meanwhile the listener's events gather the tiles
 * that pass CanTake and the board pieces that were touched. Gathered tiles are destroyed only when
 * ScaleCollider raises OnEffectFinished: the owner is dealt with first, then the held neighbours
 * are released, and then tiles, pieces and walls are hit. Two swapped bombs spawn an ordinary bomb
 * with their own layer count and leave the rest to it.
 */
#include "game/match3/effects/bomb/ZRDestroyEffect_Bomb.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectCharacter.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/specials/TilesTriggerListener.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {
namespace {

// The reach grows in proportion to the layers: two layers pass 2 * 1.3 = 2.6 to CellScale.
constexpr float kReachPerLayer = 1.3f;

void TakeOffItsPiece(Ref<AbstractTile> tile) {
  if (!tile) return;
  tile->SetIsDestructible(true);
  if (tile->IsOnItsPiece()) tile->BoardPiece()->RemoveTile();
}

}  // namespace

ENGINE_DESCRIBE(ZRDestroyEffect_Bomb) {
  ENGINE_FIELDS(tileFreezeDelay, explosionSpreadTime, delayAfterExplosionSpread, shakeDelay,
                triggerListener, graphicEffectPrefab, affectedTileEffectPrefab);
}
ENGINE_DESCRIBE(ZRDestroyEffect_BombBomb) { ENGINE_FIELDS(bombEffect); }

void ZRDestroyEffect_Bomb::Awake() {
  Base::Awake();
  destroyEffectType = "Bomb";
  // The handlers are added before NotifyDetectors runs, so whatever that call sets off already
  // finds them.
  triggerListener->OnTileEntered.Add(this, &Self::OnTileEnteredBombTrigger);
  triggerListener->OnTileExit.Add(
      this, [this](Ref<AbstractTile> tile) { _toResetGravityTiles.Release(tile); });
  triggerListener->OnBoardPieceEntered.Add(
      this, [this](Ref<Match3BoardPiece> piece) { boardPiecesToHit.push_back(piece); });
  EffectTargets::NotifyDetectors(triggerListener, this);
  OnEffectFinished.Add(this, &Self::OnBombDestroyEffectFinished);
}

void ZRDestroyEffect_Bomb::InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList&) {
  SetOwnerTile(owner);
  // The owner stays indestructible until TakeOffItsPiece lifts the mark at the end. Since it is in
  // both collections from the start, CanTake refuses it when the volume touches it, yet
  // DestroyAffectedTiles still handles it with the rest.
  owner->SetCantBeTarget(true);
  owner->SetIsDestructible(false);
  owner->SetDestroyedBy(GetDestroyEffectType());
  _alreadyHitByEffectTile.insert(owner);
  _tilesToDestroy.push_back(owner);
  destroyColor = owner->tileColor;
  EffectVisuals::Place(this, ownerBoardPiece()->transform->Position());
  Launch();
  // With the default times, and time running at normal speed, the shake comes at 0.5 s, as the
  // growth ends (0.3 + 0.2), and before the effect removes itself at 0.7 s.
  tween::DelayedCall(this, shakeDelay, [this] { Shake(); }).Unscaled();
}

void ZRDestroyEffect_Bomb::FakeInitAndLaunch(BoardCoord position) {
  const auto piece = Match3Manager::Instance()->gameBoard()->Item(position);
  // The cell may be empty, so the owner can be null from here on; Launch and RemoveOwner check for
  // that.
  SetOwnerTile(piece->Tile());
  destroyColor = 0;
  transform->SetPosition(piece->transform->Position());
  Launch();
}

void ZRDestroyEffect_Bomb::Launch() {
  if (ownerBoardPiece()) PreLoadAffectedTiles();
  EffectVisuals::Attach(graphicEffectPrefab, transform);
  EffectVisuals::HideTile(ownerTile());
  if (ownerTile()) ownerTile()->BreakGem();
  StartRoutine(ScaleCollider());
  PlayDestroySound();
}

void ZRDestroyEffect_Bomb::PreLoadAffectedTiles() {
  for (const auto& piece : ownerBoardPiece()->neighbors) {
    // Only the piece's own neighbour list is held, whatever the number of layers. Tiles that are
    // already moving are passed over, and tiles beyond the list lose their gravity only in Take.
    if (!piece || !IsValidTarget(piece->Tile()) || piece->Tile()->IsMoving()) continue;
    _toResetGravityTiles.Hold(piece->Tile());
  }
}

Routine ZRDestroyEffect_Bomb::ScaleCollider() {
  const Vec3 reach = EffectTargets::CellScale(float(numNeighborLayersToExplode) * kReachPerLayer);
  co_await Seconds(tileFreezeDelay);
  const auto growth = tween::Scale(triggerListener, reach, explosionSpreadTime);
  co_await Seconds(explosionSpreadTime);
  // The wait and the tween are timed separately, so the tween may still be a frame short.
  // Completing it brings the volume to its full reach before it is closed.
  growth.Complete();
  EffectTargets::CloseVolume(triggerListener);
  co_await Seconds(delayAfterExplosionSpread);
  OnEffectFinished(this);
}

bool ZRDestroyEffect_Bomb::IsValidTarget(Ref<AbstractTile> tile) {
  // An indestructible tile still counts if it only shows hits; DestroyAffectedTile has a branch
  // for such tiles.
  return EffectTargets::IsFree(tile) && EffectTargets::IsInPlay(tile) &&
         (tile->isDestructible() || EffectTargets::OnlyShowsHits(tile));
}

bool ZRDestroyEffect_Bomb::CanTake(Ref<AbstractTile> tile) const {
  // The set lookup keeps a tile that enters the volume twice from being listed and destroyed
  // twice.
  return IsValidTarget(tile) && !_alreadyHitByEffectTile.contains(tile) &&
         !EffectTargets::IsSparedByBlast(tile, ownerTile());
}

void ZRDestroyEffect_Bomb::OnTileEnteredBombTrigger(Ref<AbstractTile> tile) {
  if (!CanTake(tile)) return;
  tile->BreakGem();
  Take(tile);
}

void ZRDestroyEffect_Bomb::Take(Ref<AbstractTile> tile) {
  tile->SetDestroyedBy(GetDestroyEffectType());
  _alreadyHitByEffectTile.insert(tile);
  _tilesToDestroy.push_back(tile);
  EffectTargets::HandColor(tile, destroyColor);
  tile->SetCantBeTarget(true);
  EffectTargets::SetGravity(tile, false);
}

void ZRDestroyEffect_Bomb::OnBombDestroyEffectFinished() {
  // The order matters: this step makes an owner that is not a lone trigger destructible again
  // before DestroyAffectedTiles comes to it in the list. The scene object goes last because the
  // steps before it still use this effect's state.
  RemoveOwner();
  _toResetGravityTiles.ReleaseAll();
  DestroyAffectedTiles();
  Destroy(sceneObject);
}

void ZRDestroyEffect_Bomb::RemoveOwner() {
  const auto owner = ownerTile();
  if (!owner) return;
  if (EffectTargets::IsLoneTrigger(owner)) return EffectTargets::FinishTrigger(owner);
  TakeOffItsPiece(owner);
  // A plain tile may still remember a power piece from an old swap.
  const auto partner = owner->theOtherTileSwitched.As<TriggerTile>();
  if (partner && owner->isTrigger) TakeOffItsPiece(partner);
}

void ZRDestroyEffect_Bomb::DestroyAffectedTiles() {
  // The list is emptied before the loop, so a tile that is taken while others are being destroyed
  // goes into the fresh list and cannot upset the iteration.
  for (const auto& tile : std::exchange(_tilesToDestroy, {})) DestroyAffectedTile(tile);
  for (const auto& piece : boardPiecesToHit) {
    if (piece) piece->BoardPieceHitByDestroyEffect(this);
  }
  boardPiecesToHit.clear();
  const auto walls = EffectTargets::Walls();
  if (walls && ownerBoardPiece())
    DestroyAnyBoardSeamTiles(*walls, ownerBoardPiece()->BoardPosition);
}

void ZRDestroyEffect_Bomb::DestroyAffectedTile(Ref<AbstractTile> tile) {
  if (EffectTargets::IsAlive(tile)) {
    PreDestroyEffectedTile(tile, ownerTile());
    EffectVisuals::Burst(affectedTileEffectPrefab, tile->transform->Position());
    tile->ResetTileToCachedSettings();
    // From here on a power piece that has gone off is its own effect's to claim.
    _alreadyHitByEffectTile.erase(tile);
    return EffectTargets::Strike(tile, GetDestroyEffectType());
  }
  _alreadyHitByEffectTile.erase(tile);
  if (EffectTargets::OnlyShowsHits(tile)) {
    tile.As<AuxiliarTile>()->DestroyHitByTriggerRenderer();
    tile->ResetTileToCachedSettings();
  }
}

void ZRDestroyEffect_Bomb::DestroyAnyBoardSeamTiles(WallPiecesManager& walls, BoardCoord cell) {
  walls.BombDestroyWalls(cell.row, cell.col);
}

void ZRDestroyEffect_BombBomb::Awake() {
  Base::Awake();
  destroyEffectType = "Bomb";
}

void ZRDestroyEffect_BombBomb::InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList&) {
  SetOwnerTile(owner);
  destroyColor = owner->tileColor;
  EffectVisuals::Place(this, owner->transform->Position());
  const auto bomb = Instantiate(bombEffect);
  // Set before the launch, because ScaleCollider works out its reach from this count in its first
  // statement.
  bomb->numNeighborLayersToExplode = numNeighborLayersToExplode;
  bomb->InitAndLaunchEffect(owner, {});
  EffectCharacter::CheerGreatMove();
  Destroy(sceneObject);
}

}  // namespace quillmoor
