/*
 * Links two cells so that a tile falling into one comes in at the other. Once the board is set up,
 * each end finds its partner and rewires its cell's links. The exit does the work:
 * IsAllowedToTeleport checks its own cell and the tile on the entry, and DoTeleport, which repeats
 * none of those checks, brings the tile over. The tile is masked until it reaches the exit's cell,
 * while a likeness of it falls into the entry.
 */
#include "game/match3/obstacles/portals/PortalBehavior.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Configuration.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/obstacles/drops/DropTile.h"
#include "game/match3/obstacles/portals/PortalRenderer.h"
#include "game/match3/render/AbstractBoardRenderer.h"
#include "game/match3/specials/pieces/BombTile.h"

namespace quillmoor {
namespace {

constexpr float kLeastSpeed = 5;
constexpr float kDampening = 2;

Vec3 DownOn(Ref<Match3BoardPiece> piece) {
  switch (piece->gravityDirection) {
    case TileGravityDirection::Left:
      return {-1, 0, 0};
    case TileGravityDirection::Top:
      return {0, 1, 0};
    case TileGravityDirection::Right:
      return {1, 0, 0};
    default:
      return {0, -1, 0};
  }
}

/// A masked tile is hidden wherever it is behind a portal.
void ToggleMask(Ref<AbstractTile> tile, bool isMasked) {
  tile->isTeleporting = isMasked;
  // Inactive sprites are included, so one that is switched on during the passage is already
  // masked, and none keeps the mask afterwards.
  for (const auto& sprite : tile->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
    sprite->maskInteraction =
        isMasked ? SpriteMaskInteraction::VisibleOutsideMask : SpriteMaskInteraction::None;
  }
}

}  // namespace

ENGINE_DESCRIBE(PortalBehavior) {}

void PortalBehavior::InitBehavior() {
  Base::InitBehavior();
  BoardPiece->SetCanCarpetSpreadToBoardPiece(true);
  BoardPiece->SetIfBoardPieceHasPortals(true);
  Match3Logic::OnStartGame.Add(this, [this] { HandleStartGame(); });
  AbstractBoardRenderer::OnBoardFinishedSetup.Add(this, [this] { HandleBoardFinishedSetup(); });
}

void PortalBehavior::HandleBoardFinishedSetup() {
  AbstractBoardRenderer::OnBoardFinishedSetup.RemoveAll(this);
  const auto other = BoardPiece->Board->FindPiece({connectedRow, connectedCol});
  connectedTo = other ? other->GetComponent<PortalBehavior>() : nullptr;
  // Such a portal keeps its old links and gets no renderer, which is why HandleStartGame tests for
  // one.
  if (!connectedTo) {
    return Log::Warning("The portal at {} leads nowhere", BoardPiece->BoardPosition.ToString());
  }

  // The entry's cell leads down to the exit, and the exit's cell leads up to the entry. Tiles then
  // reach the exit through the link, so a spawner on that cell is switched off.
  if (isExitFromBoard) {
    BoardPiece->SetBottomLink(other);
  } else {
    BoardPiece->SetBottomLink(BoardPiece->Bottom());
    BoardPiece->SetTopLink(other);
    if (const auto spawner = GetComponent<TileSpawnerBehavior>()) spawner->DisableBehavior();
  }
  speedDampening = kDampening;
  _portalRenderer = Instantiate(Assets::Get<PortalRenderer>("PortalRenderer"), transform);
  _portalRenderer->InitComponent(this);
}

void PortalBehavior::HandleStartGame() {
  Match3Logic::OnStartGame.RemoveAll(this);
  BoardPiece->allowTileFalling = true;
  if (_portalRenderer) _portalRenderer->InstantiatePortalIdleParticles();
}

bool PortalBehavior::IsAllowedToTeleport() const {
  if (isExitFromBoard || !connectedTo || !BoardPiece) return false;
  if (BoardPiece->IsReserved() || BoardPiece->IsEmpty() || BoardPiece->IsBlocked()) return false;
  const auto occupant = BoardPiece->Tile();
  // A tile on the exit's cell holds the next one back, unless it is already falling.
  if (occupant && !(occupant->gravity && occupant->gravity->isFalling())) return false;
  return IsValidTileToTeleport(connectedTo->BoardPiece->Tile());
}

bool PortalBehavior::IsValidTileToTeleport(Ref<AbstractTile> tile) const {
  if (!tile || tile->isDestroying || tile->IsMatched() || tile->isTileSwitching) return false;
  // Time bombs and drops may pass even when they cannot be targets, but they must still meet the
  // other conditions.
  if (tile->cantBeTarget() && !tile.Is<TimeBombTile>() && !tile.Is<DropTile>()) return false;
  return tile->gravity && tile->gravity->AffectedByGravity() && !tile->IsInmune;
}

float PortalBehavior::DampenedSpeed(float fallingSpeed) const {
  const float topSpeed = Match3Manager::Instance()->configuration()->tileGravity_maxSpeed;
  // The faster the tile, the larger the share of its speed that it loses. With a dampening of 2
  // and a top speed of 100, a tile at 25 keeps half, 12.5. At 50 the product is 0 and beyond that
  // negative, so the floor of 5 applies.
  return std::max(kLeastSpeed, fallingSpeed * (1 - speedDampening * fallingSpeed / topSpeed));
}

void PortalBehavior::DoTeleport() {
  const auto entry = connectedTo->BoardPiece;
  const auto tile = entry->Tile();
  tile->gravity->fallingSpeed = DampenedSpeed(tile->gravity->fallingSpeed);
  entry->RemoveTile();
  OnTeleportFrom(tile, BoardPiece, entry);
  connectedTo->OnTeleportTo(tile, entry, BoardPiece);
  // This must come before the tile is moved, because the likeness copies the places of its sprites
  // while they are still at the entry. It gets the dampened speed, so both pictures start at the
  // same pace.
  DropLikenessIntoEntry(tile, tile->gravity->fallingSpeed);

  // One unit against the exit's gravity. For an exit at (3, 2) whose tiles fall down, DownOn gives
  // (0, -1) and the tile starts at (3, 3). It keeps its own z.
  const Vec3 above = BoardPiece->transform->Position() - DownOn(BoardPiece);
  tile->transform->SetPosition({above.x, above.y, tile->transform->Position().z});
  tile->SetBoardPiece(BoardPiece);
  ToggleMask(tile, true);
  tile->gravity->OnTileReachedDestinationPiece.Add(this, &Self::HandleTileReachedDestinationPiece);
}

void PortalBehavior::DropLikenessIntoEntry(Ref<AbstractTile> tile, float speed) const {
  for (const auto& sprite : tile->GetComponentsInChildren<SpriteRenderer>()) {
    if (!sprite->IsEnabled()) continue;
    const auto likeness = SceneObject::Create("Likeness", Match3Manager::Instance()->fxPool);
    likeness->SetLayer(sprite->sceneObject->Layer());
    const auto picture = likeness->AddComponent<SpriteRenderer>();
    picture->sprite = sprite->sprite;
    picture->color = sprite->color;
    picture->sortingLayer = sprite->sortingLayer;
    picture->sortingOrder = sprite->sortingOrder;
    picture->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;

    const Vec3 start = sprite->transform->Position();
    picture->transform->SetPosition(start);
    picture->transform->SetRotation(sprite->transform->Rotation());
    // The likeness hangs under the effects pool and not under the tile, so it takes the scale that
    // the sprite has in the world, parents included.
    picture->transform->SetLocalScale(sprite->transform->LossyScale());
    // It travels one unit at the tile's speed, so at 5 it takes 0.2 seconds. The floor in
    // DampenedSpeed keeps this division away from zero.
    tween::Move(picture, start + DownOn(connectedTo->BoardPiece), 1 / speed).SetEase(Ease::Linear);
    Destroy(likeness, 1 / speed);
  }
}

void PortalBehavior::HandleTileReachedDestinationPiece(Ref<Match3BoardPiece>,
                                                       Ref<AbstractTile> tile) {
  // The listener is added anew for each teleport. Left in place, it would fire again on the tile's
  // later landings elsewhere.
  tile->gravity->OnTileReachedDestinationPiece.RemoveAll(this);
  ToggleMask(tile, false);
  _portalRenderer->PlayReleasePortalParticle();
  connectedTo->_portalRenderer->PlayIdleParticles();
}

}  // namespace quillmoor
