/*
 * Clears a row or column: it closes the cells of the line, stretches two trigger volumes along it
 * and breaks what they touch after a delay. The launch methods lead to Launch, which starts the
 * routines; the burst's event then sends off the projectiles and starts the stretching, and the
 * volumes' events, hooked up in Awake, start a delayed routine for a hit. Those routines share
 * _pendingHits, and StopEffect holds back OnEffectFinished, which destroys the object, until that
 * count is back to zero.
 */
#include "game/match3/effects/lines/NivoraDirectionalDestroyEffect.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/effects/lines/NivoraDirectionalDestroyEffectProjectile.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/sled/Sled.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"
#include "game/match3/render/tiles/AbstractTileRenderer.h"
#include "game/match3/specials/TilesTriggerListener.h"
#include "game/match3/specials/pieces/DirectionalDestroyTile.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {
namespace {

constexpr const char* kMessageTypeKey = "messageType";
constexpr const char* kIdentityMessage = "uniqueIdentification";
constexpr const char* kDestroyTypeKey = "overRideDestroyType";
constexpr const char* kUniqueIdKey = "uniqueId";
constexpr float kFrostLifetime = 1.1f;

bool StopsLines(Ref<AbstractTile> tile) {
  const auto stopper = tile.As<CraftedSpecialStopperAuxiliarTile>();
  return stopper && stopper->WillBlockCraftedEffectPropagation();
}

// A stopper passes even when it can't be destroyed, because the trigger handler must see it to
// send it to StopAt.
bool IsValidTarget(Ref<AbstractTile> tile) {
  return EffectTargets::IsFree(tile) && EffectTargets::IsInPlay(tile) &&
         (tile->isDestructible() || EffectTargets::OnlyShowsHits(tile) || StopsLines(tile));
}

/// The origin, then the cells on one side of it and on the other, each from the origin outwards.
PieceList GetLineOfPieces(Ref<Match3BoardPiece> origin, Direction direction) {
  // Slots 0 and 4 lead along a column, 2 and 6 along a row, and a walk ends at the first missing
  // neighbour. In a row of five with the origin in the middle, the result is the origin, two cells
  // by slot 2, then two by slot 6.
  const auto slots = direction == Direction::Vertical ? std::array{0, 4} : std::array{2, 6};
  PieceList line{origin};
  for (const int slot : slots) {
    for (auto piece = origin->neighbors[slot]; piece; piece = piece->neighbors[slot])
      line.push_back(piece);
  }
  return line;
}

// Must run after the tile was struck, since it reads isDestroying and the layers left. A tile that
// survives, keeps layers or is a trigger stays on its cell, although the cell itself has taken the
// hit by then.
void HitPieceUnder(Ref<AbstractTile> tile) {
  const auto piece = tile->BoardPiece();
  if (!piece) return;
  if (EffectTargets::OnlyShowsHits(tile))
    return tile.As<AuxiliarTile>()->DestroyHitByTriggerRenderer();
  if (!tile->canTriggerTilesHitTileBoardPiece) return;
  piece->HitPiece();
  if (tile->isTrigger || !tile->isDestroying || EffectTargets::LayersOf(tile) > 0) return;
  // Off its cell, the tile's own end takes no second layer.
  if (tile->IsOnItsPiece()) piece->RemoveTile();
  tile->SetBoardPiece(nullptr);
}

}  // namespace

ENGINE_DESCRIBE(NivoraDirectionalDestroyEffect) {
  ENGINE_FIELDS(freezeEffectPrefab, freezeDelay, effectDuration, tileDestructionDelay,
                collidersMovementSpeed, triggerListenerA, triggerListenerB, _graphicEffectPrefab,
                _projectileEffectPrefab, _tileDestroyEffectPrefab);
}

Value NivoraDirectionalDestroyEffect::MakeIdentityMessage(std::string destroyType) {
  return ValueMap{{kMessageTypeKey, kIdentityMessage},
                  {kDestroyTypeKey, std::move(destroyType)},
                  {kUniqueIdKey, AbstractTile::GetUniqueTileGUID()}};
}

void NivoraDirectionalDestroyEffect::Awake() {
  Base::Awake();
  destroyEffectType = "Directional";
  for (const auto& volume : {triggerListenerA, triggerListenerB}) {
    volume->OnTileEntered.Add(this, &Self::OnTileEnteredDirectionalTrigger);
    volume->OnBoardPieceEntered.Add(this, [this](Ref<Match3BoardPiece> piece) {
      StartRoutine(DelayedBoardPieceDestruction(piece));
    });
    EffectTargets::NotifyDetectors(volume, this);
  }
  OnEffectFinished.Add(this, [this] { Destroy(sceneObject); });
}

void NivoraDirectionalDestroyEffect::OnDestroy() {
  _toUnlockPieces.OpenAll();
  Base::OnDestroy();
}

// Parameters of another message type are skipped, and a missing key leaves the current value, so a
// plain line keeps the "Directional" set in Awake. With several identity messages the last one
// wins.
void NivoraDirectionalDestroyEffect::UniqueIdentificationDeserialization(
    const ValueList& parameters) {
  for (const Value& parameter : parameters) {
    const auto message = parameter.As<ValueMap>();
    if (message.GetOr(kMessageTypeKey).As<std::string>() != kIdentityMessage) continue;
    if (const Value* name = message.Find(kDestroyTypeKey))
      destroyEffectType = name->As<std::string>();
    if (const Value* id = message.Find(kUniqueIdKey)) uniqueID = id->As<int>();
  }
}

void NivoraDirectionalDestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                         const ValueList& parameters) {
  LaunchThrough(owner ? owner->BoardPiece() : nullptr, owner, parameters);
}

void NivoraDirectionalDestroyEffect::LaunchThrough(Ref<Match3BoardPiece> origin,
                                                   Ref<AbstractTile> owner,
                                                   const ValueList& parameters) {
  const auto linePiece = owner.As<DirectionalDestroyTile>();
  if (!origin || !linePiece) {
    sceneObject->SetActive(false);  // Or its volumes would still catch a tile in this frame.
    return Destroy(sceneObject);
  }
  UniqueIdentificationDeserialization(parameters);
  SetOwnerTile(owner);
  destroyColor = owner->tileColor;
  Launch(origin, linePiece->direction);
}

// Whatever tile lies on the cell becomes the owner, which may be none, and the colour is 0 instead
// of the owner's. The position must name a cell of the board, as its tile is read at once.
void NivoraDirectionalDestroyEffect::FakeInitAndLaunch(BoardCoord position, Direction direction,
                                                       const ValueList& parameters) {
  _isFakeDirectional = true;
  UniqueIdentificationDeserialization(parameters);
  const auto origin = Match3Manager::Instance()->gameBoard()->Item(position);
  SetOwnerTile(origin->Tile());
  destroyColor = 0;
  Launch(origin, direction);
}

// A direction other than Vertical becomes Horizontal here. Direction, origin and place must be set
// before the calls below, which read them to find the cells and to put the burst.
void NivoraDirectionalDestroyEffect::Launch(Ref<Match3BoardPiece> origin, Direction direction) {
  const bool isVertical = direction == Direction::Vertical;
  _direction = isVertical ? Direction::Vertical : Direction::Horizontal;
  _boardPiece = origin;
  EffectVisuals::Place(this, origin->transform->Position());
  EffectVisuals::TurnAboutX(this, isVertical ? 90 : 0);
  LockFullRowOrColumn();
  sceneObject->SetActive(true);
  StartRoutine(SpawnGraphicEffect());
  if (ownerTile()) {
    for (const auto& controller : GetComponents<AbstractEffectsController>())
      controller->InitComponent(ownerTile());
  }
  if (const auto linePiece = ownerTile().As<DirectionalDestroyTile>()) {
    linePiece->dontLaunchEffect = true;
    EffectTargets::SetGravity(linePiece, false);
  }
  StartRoutine(DelayedOwnerTileDestruction());
  StartRoutine(StopEffect());
}

void NivoraDirectionalDestroyEffect::LockFullRowOrColumn() {
  int rank = 0;
  for (const auto& piece : GetLineOfPieces(_boardPiece, _direction)) {
    // Close runs for stoppers too, as it comes first. A skipped cell doesn't raise rank, so the
    // frost keeps its rhythm: with a delay of 0.08 and five frosted cells around a middle origin,
    // it appears at 0, 0.08 and 0.16 up to the end of one side, then at 0.24 and 0.32 on the
    // other.
    if (!_toUnlockPieces.Close(piece) && !StopsLines(piece->Tile())) continue;
    CallAfter(this, Seconds(float(rank++) * freezeDelay), [this, piece] {
      if (!piece || piece->IsEmpty()) return;
      EffectVisuals::Spawn(freezeEffectPrefab, piece->transform->Position(), kFrostLifetime);
    });
  }
}

// The burst follows the effect for a frame, since a launcher may still move it.
Routine NivoraDirectionalDestroyEffect::SpawnGraphicEffect() {
  const Quat turn = Euler(0, 0, _direction == Direction::Vertical ? 90 : 0);
  const auto burst =
      Instantiate(_graphicEffectPrefab, transform->Position(), turn, EffectVisuals::Pool());
  // The handler removes itself first, so a burst that signals twice sends no second pair of
  // projectiles and starts no second ScaleColliders, which would double the speed of the volumes.
  burst->OnSpawnProjectileEffects.Add(this, [this, burst] {
    burst->OnSpawnProjectileEffects.RemoveAll(this);
    LaunchProjectileEffects();
  });
  Destroy(burst->sceneObject, EffectVisuals::kLongLifetime);
  co_await NextFrame();
  burst->transform->SetPosition(transform->Position());
}

void NivoraDirectionalDestroyEffect::LaunchProjectileEffects() {
  for (int index = 0; index < 2; ++index) {
    const auto projectile = Instantiate(_projectileEffectPrefab, transform->Position(), kNoRotation,
                                        EffectVisuals::Pool());
    if (index > 0) projectile->SetName("Projectile2");
    projectile->MovementComplete.Add(projectile,
                                     [projectile] { Destroy(projectile->sceneObject); });
    projectile->Init(_direction, index);
  }
  StartRoutine(ScaleColliders());
}

Routine NivoraDirectionalDestroyEffect::ScaleColliders() {
  while (!_stopColliderMovement) {
    EffectTargets::Stretch(triggerListenerA, collidersMovementSpeed);
    EffectTargets::Stretch(triggerListenerB, collidersMovementSpeed);
    co_await NextFrame();
  }
}

// The cells open as soon as the volumes close, but the end waits for the hits under way. With the
// default times, a tile touched at 0.2 seconds shatters at 1.0, long after the stop at 0.3.
Routine NivoraDirectionalDestroyEffect::StopEffect() {
  co_await Seconds(effectDuration);
  _stopColliderMovement = true;
  EffectTargets::CloseVolume(triggerListenerA);
  EffectTargets::CloseVolume(triggerListenerB);
  _toUnlockPieces.OpenAll();
  co_await While([this] { return _pendingHits > 0; });
  OnEffectFinished(this);
}

Routine NivoraDirectionalDestroyEffect::DelayedOwnerTileDestruction() {
  ++_pendingHits;
  OnDelayedTileDestruction.Add(this, &Self::DestroyOwnerOnFirstDelayedTileDestruction);
  co_await Seconds(tileDestructionDelay);
  Shake();
  if (const auto owner = ownerTile().As<TriggerTile>()) {
    if (owner->IsMatched()) {
      owner->FinishDestruction();
    } else {
      owner->ForceTileDestroy();
    }
  }
  --_pendingHits;
}

// OnDelayedTileDestruction is static, so a tile shattered by another line can call this too; it
// unsubscribes first to run once. The cell is freed provided that the owner still stands on it.
void NivoraDirectionalDestroyEffect::DestroyOwnerOnFirstDelayedTileDestruction() {
  OnDelayedTileDestruction.Remove(this, &Self::DestroyOwnerOnFirstDelayedTileDestruction);
  const auto owner = ownerTile().As<DirectionalDestroyTile>();
  if (owner && owner->IsOnItsPiece()) owner->BoardPiece()->RemoveTile();
}

void NivoraDirectionalDestroyEffect::OnTileEnteredDirectionalTrigger(Ref<AbstractTile> tile) {
  if (!IsValidTarget(tile) || _alreadyHitByEffectTile.contains(tile)) return;
  if (StopsLines(tile)) {
    StartRoutine(StopAt(tile.As<AuxiliarTile>()));
    return;
  }
  // Directional tiles go on even when BreakGem refuses. The tile is recorded before its routine
  // starts, so the second volume can't queue it again during the delay.
  if (!tile->BreakGem() && !TileTypeAsset::IsDirectional(tile)) return;
  EffectTargets::HandColor(tile, destroyColor);
  _alreadyHitByEffectTile.insert(tile);
  StartRoutine(DelayedTileDestruction(tile));
}

Routine NivoraDirectionalDestroyEffect::StopAt(Ref<AuxiliarTile> stopper) {
  if (const auto sled = stopper->boardCoverer.As<Sled>())
    sled->HitCover(Ref<ZRDestroyEffect>(this));
  ++_pendingHits;
  co_await Seconds(tileDestructionDelay);
  --_pendingHits;
}

Routine NivoraDirectionalDestroyEffect::DelayedTileDestruction(Ref<AbstractTile> tile) {
  ++_pendingHits;
  EffectTargets::Reserve(tile);
  co_await Seconds(tileDestructionDelay);
  --_pendingHits;
  if (tile) Shatter(tile);
}

// The order matters: listeners hear of the tile before it is struck, and Strike comes before
// HitPieceUnder, which reads its result. A line without a line piece keeps its claim on the tile,
// which ZRDestroyEffect_TripleCrossDirectional drops when it is destroyed.
void NivoraDirectionalDestroyEffect::Shatter(Ref<AbstractTile> tile) {
  OnDelayedTileDestruction(tile, _boardPiece, _direction);
  if (tile->tileType != TileTypeAsset::BROKEN_TILE_TILE_TYPE) {
    EffectVisuals::Burst(_tileDestroyEffectPrefab, tile->transform->Position());
  }
  const std::string identity = GetDestroyEffectType();
  if (tile->ShouldBeDestroyedBy(identity)) EffectTargets::Strike(tile, identity);
  HitPieceUnder(tile);
  EffectTargets::Restore(tile);
  if (!_isFakeDirectional) _alreadyHitByEffectTile.erase(tile);
}

Routine NivoraDirectionalDestroyEffect::DelayedBoardPieceDestruction(Ref<Match3BoardPiece> piece) {
  ++_pendingHits;
  co_await Seconds(tileDestructionDelay);
  --_pendingHits;
  if (!piece) co_return;
  piece->BoardPieceHitByDestroyEffect(this);
  OnDelayedBoardPieceDestruction(piece, _boardPiece, _direction);
  const auto walls = EffectTargets::Walls();
  // A piece touched by both volumes repeats the hit and the event above, but its walls are struck
  // once per line.
  if (!walls || !_boardPiecesChecked.insert(piece).second) co_return;
  const auto across = _direction == Direction::Vertical ? WallPieces::Top : WallPieces::Left;
  walls->DirectionDestroyWalls(piece, across, /*forceDestroy=*/false);
}

}  // namespace quillmoor
