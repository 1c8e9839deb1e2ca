/*
 * Lets tiles fall through a run of tunnel cells as if its two ends were neighbours. When the board
 * is shown, the first cell of a run links the piece above it to the exit and remembers the run in
 * `_tunnels`. A falling tile that touches that cell's trigger is then moved to the last tunnel
 * cell, from where it continues to the exit. Masks cover the cells in between, and the links are
 * rebuilt whenever a stationary obstacle is cleared.
 */
#include "game/match3/board/pieces/EmptyTunnelBoardPiece.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/BoardPieceKinds.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/obstacles/stationary/StationaryObstacleBehavior.h"
#include "game/match3/render/Match3BoardRenderer.h"

namespace quillmoor {
namespace {

bool IsTunnel(Ref<Match3BoardPiece> piece) { return piece && piece.Is<EmptyTunnelBoardPiece>(); }

void CutLink(Ref<Match3BoardPiece> piece, LinkType link) {
  if (piece) piece->SetLink(link, nullptr);
}

}  // namespace

ENGINE_DESCRIBE(EmptyTunnelBoardPiece) { ENGINE_FIELDS(MASK_OFFSET, _spawnMask); }

void EmptyTunnelBoardPiece::Awake() {
  Match3Logic::OnShowBoard.Add(this, &Self::HandleOnShowBoard);
}

void EmptyTunnelBoardPiece::InitComponent(Ref<AbstractBoardRenderer> boardRenderer) {
  Base::InitComponent(boardRenderer);
  StationaryObstacleBehavior::OnClearedStationaryObstacle.Add(this, &Self::SetLinksProperly);
  if (!_spawnMask) return;
  // The mask is a sibling of the piece, which is why its position is worked out from the piece's
  // own local position.
  _maskTransform = Instantiate(Assets::Get<Transform>(PREFAB_SPAWN_MASK_PATH), transform->Parent());
  _maskTransform->SetName("TunnelMask_" + Name());
  _maskTransform->SetLocalPosition(LocalPosition() +
                                   Match3BoardRenderer::vertTileDistance * MASK_OFFSET);
}

void EmptyTunnelBoardPiece::CreateColliderForPiece() {
  Base::CreateColliderForPiece();
  // The strip is thin along the fall and lies a quarter unit past the centre, so under vertical
  // gravity it spans 0.2 to 0.3 in the fall direction. As a trigger it reports tiles without
  // blocking them.
  const Vec2 strip = IsVertical(gravityDirection) ? Vec2(0.5f, 0.1f) : Vec2(0.1f, 0.5f);
  cachedCollider->size = Vec3(strip, cachedCollider->size.z);
  cachedCollider->center = FallDirection(gravityDirection) * 0.25f;
  cachedCollider->isTrigger = true;
}

void EmptyTunnelBoardPiece::HandleOnShowBoard() {
  // The event also arrives for other boards; the subscription stays until this piece's own board
  // is shown.
  if (Match3Manager::Instance()->BoardRenderer() != BoardRenderer) return;
  Match3Logic::OnShowBoard.RemoveAll(this);
  SetLinksProperly();
  UpdateSpawnMask();
}

void EmptyTunnelBoardPiece::SetLinksProperly() {
  // Only the first cell of a run has a non-tunnel piece above it, so the ends are joined once per
  // run. Without an exit the entry's bottom link becomes null.
  if (const auto entry = Top(); entry && !IsTunnel(entry)) {
    const auto exit = FindExitOfTunnel();
    entry->SetBottomLink(exit);
    if (exit) exit->SetTopLink(entry);
    if (IsTunnel(entry->BottomLeft())) CutLink(entry, LinkType::BottomLeft);
    if (IsTunnel(entry->BottomRight())) CutLink(entry, LinkType::BottomRight);
  }
  // Cuts the neighbours' links into this cell, so the sides and upper diagonals offer no way in.
  // The tunnel's own links stay as they are.
  CutLink(TopLeft(), LinkType::BottomRight);
  CutLink(Left(), LinkType::Right);
  CutLink(TopRight(), LinkType::BottomLeft);
  CutLink(Right(), LinkType::Left);
}

// Follows the bottom links and records each tunnel cell on the way, which `CanTileTeleport` relies
// on. A run that loops back on itself or ends at an `EmptyBoardPiece` has no exit.
Ref<Match3BoardPiece> EmptyTunnelBoardPiece::FindExitOfTunnel() {
  _tunnels.clear();
  Ref<Match3BoardPiece> piece = this;
  for (; IsTunnel(piece); piece = piece->Bottom()) {
    if (std::ranges::count(_tunnels, piece) > 0) return nullptr;
    _tunnels.push_back(piece);
  }
  return piece.Is<EmptyBoardPiece>() ? nullptr : piece;
}

void EmptyTunnelBoardPiece::UpdateSpawnMask() {
  const bool before = IsTunnel(Top());
  const bool after = IsTunnel(Bottom());
  // Cells inside a run keep the full mask, so that no gap shows between them.
  if (!_maskTransform || (before && after)) return;

  // At a mouth the mask stops a little short, so that a tile at rest beside it is not clipped.
  const int axis = IsVertical(gravityDirection) ? 1 : 0;
  Vec3 scale = _maskTransform->LocalScale();
  scale[axis] = TOP_AND_BOTTOM_SPAWN_MASK_SCALE;
  _maskTransform->SetLocalScale(scale);

  // Shrinking leaves half the gap at each end, and the shift moves all of it to the mouth: a scale
  // of 0.8 would give a shift of 0.1 and a gap of 0.2. A single-cell tunnel has two mouths and
  // stays centred.
  constexpr float kShift = (1 - TOP_AND_BOTTOM_SPAWN_MASK_SCALE) / 2;
  const float towardsTunnel = before == after ? 0 : after ? kShift : -kShift;
  _maskTransform->SetLocalPosition(_maskTransform->LocalPosition() +
                                   FallDirection(gravityDirection) * towardsTunnel);
}

bool EmptyTunnelBoardPiece::CanTileTeleport(Ref<Collider> collider) const {
  // Tiles at rest are touched too, when the whole board slides.
  const auto gravity = collider->GetComponent<TileGravityController>();
  // The size test comes first because `back` needs a filled list. It also rules out single-cell
  // tunnels, where there is no distance to skip.
  return _tunnels.size() >= 2 && gravity && gravity->isFalling() &&
         gravity->GetDestinationPiece() == _tunnels.back()->Bottom();
}

void EmptyTunnelBoardPiece::OnTriggerEnter(Ref<Collider> other) {
  // The tile lands on the last tunnel cell and not on the exit, so it still falls the final step
  // into view.
  if (CanTileTeleport(other)) other->transform->SetPosition(_tunnels.back()->transform->Position());
}

}  // namespace quillmoor
