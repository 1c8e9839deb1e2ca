/*
 * Joins a tile visually with its neighbours by choosing a look for each quarter. Start launches a
 * routine that waits for the tile to reach a cell, then records the kind and listens to that
 * cell's background. From then on background redraws, tiles of the same kind appearing or going,
 * and delayed requests all lead to UpdateRenderer. The derived renderers decide through
 * IsSameOwner what counts as joined, and apply the results of SlotLooks to sprites or meshes. Both
 * must have their quarters ready before calling the base Start, since that is what sets drawing in
 * motion.
 */
#include "game/match3/render/neighbours/ZRNeighbourRender.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/render/pieces/NeighborAwareBackgroundAndBorderRenderer.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {
namespace {

/// The sides and the diagonal that a quarter touches, by `PieceSlot`.
struct SlotSides {
  LinkType horizontal, vertical, diagonal;
};
// The rows must stay in the order of the PieceSlot values, because SlotLooks uses one index for
// both.
constexpr std::array<SlotSides, 4> kSlotSides{{
    {LinkType::Left, LinkType::Top, LinkType::TopLeft},
    {LinkType::Right, LinkType::Top, LinkType::TopRight},
    {LinkType::Left, LinkType::Bottom, LinkType::BottomLeft},
    {LinkType::Right, LinkType::Bottom, LinkType::BottomRight},
}};

bool IsRight(PieceSlot slot) {
  return slot == PieceSlot::TOPRIGHT || slot == PieceSlot::BOTTOMRIGHT;
}
bool IsBottom(PieceSlot slot) {
  return slot == PieceSlot::BOTTOMLEFT || slot == PieceSlot::BOTTOMRIGHT;
}

Vec3 Positive(Vec3 angles) {
  return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

// The board's edge, a missing cell and a cell without a tile all answer false, so the quarter
// facing them is drawn with a border.
bool HoldsTileOfKind(Ref<Match3BoardPiece> piece, LinkType direction, int kind) {
  if (!piece) return false;
  const auto neighbour = piece->neighbors[static_cast<int>(direction)];
  return neighbour && neighbour->Tile() && neighbour->Tile()->tileType == kind;
}

/// The one of a renderer's four pieces, sprites or meshes, that a quarter shows.
template <class Look>
Look PieceOf(NeighbourSlotLook::Piece piece, const Look& rounded, const Look& normalBorder,
             const Look& normal, const Look& corner) {
  using enum NeighbourSlotLook::Piece;
  switch (piece) {
    case Rounded:
      return rounded;
    case NormalBorder:
      return normalBorder;
    case Normal:
      return normal;
    case Corner:
      return corner;
  }
  // Reached only by a value outside the enum. It also means that Look has to be constructible from
  // nullptr.
  return nullptr;
}

}  // namespace

// The sides are tested before the diagonal, so a matching diagonal alone still gives a rounded
// corner. For BOTTOMRIGHT, no sides gives Rounded flipped on both axes, a vertical side alone
// gives NormalBorder flipped in x, and both sides without the diagonal give Corner flipped on both
// axes.
NeighbourSlotLook NeighbourSlotLook::For(PieceSlot slot, bool sideH, bool sideV, bool diagonal) {
  using enum Piece;
  // Rounded and inverted corners are drawn for the top left and mirrored into the other
  // quarters; a straight border is drawn along the left side and mirrored to the right.
  const bool mirrorX = IsRight(slot), mirrorY = IsBottom(slot);
  if (!sideH && !sideV) return {Rounded, mirrorX, mirrorY, false};
  if (sideV && !sideH) return {NormalBorder, mirrorX, false, false};
  // With only the horizontal side joined, the border must run along the top or bottom. Neither
  // flip is set, because the renderers choose the angle from the slot.
  if (sideH && !sideV) return {NormalBorder, false, false, true};
  if (diagonal) return {Normal, false, false, false};
  return {Corner, mirrorX, mirrorY, false};
}

ENGINE_DESCRIBE(ZRNeighbourRender) {
  type.Method("UpdateRenderer", &ZRNeighbourRender::UpdateRenderer)
      .Method("HandleOnShowBoard", &ZRNeighbourRender::HandleOnShowBoard)
      .Method("Neigh_OnNeighborTileDestroy", &ZRNeighbourRender::Neigh_OnNeighborTileDestroy);
}

// Subscribes before the cell is known. Events that arrive that early do no harm to the drawing:
// both renderers return from UpdateRenderer while myBoardPieceRenderer is null.
void ZRNeighbourRender::Awake() {
  Base::Awake();
  Match3TurnDirector::OnTileCreated.Add(this, &Self::HandleTileCreated);
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleAnyTileDestroyed);
}

void ZRNeighbourRender::Start() {
  Base::Start();
  // Must be set before the routine starts, which ends at once when there is no owner tile.
  ownerTile = GetComponentInParent<AbstractTile>();
  StartRoutineFor(this, FindBoardPiece());
}

// The events of the turn director are static and can outlive this component, so its handlers are
// taken off here as well as when its own tile is destroyed.
void ZRNeighbourRender::OnDestroy() {
  if (myBoardPieceRenderer) {
    myBoardPieceRenderer->OnRendererUpdated.Remove(this, &Self::HandleBackgroundRedrawn);
  }
  StopFollowingTiles();
  Base::OnDestroy();
}

Routine ZRNeighbourRender::FindBoardPiece() {
  while (!ownerTile || !ownerTile->BoardPiece()) {
    if (!ownerTile) co_return;  // The tile went before it reached a cell.
    co_await NextFrame();
  }
  const auto piece = ownerTile->BoardPiece();
  myBoardPieceRenderer = piece->pieceBackgroundRenderer.As<BoardPieceRenderer>();
  if (myBoardPieceRenderer) {
    myBoardPieceRenderer->OnRendererUpdated.Add(this, &Self::HandleBackgroundRedrawn);
  }
  // The kind comes from the tile that the cell holds, which is asked separately from ownerTile. If
  // the cell holds none, tileType stays -1.
  if (piece->Tile()) tileType = piece->Tile()->tileType;
  // Comes last so that an override can draw straight away with the kind and background in place.
  // The mesh renderer does so; the sprite renderer waits for the next event.
  OnBoardPieceFound();
}

// Here a tile of any kind counts as joined. Both renderers below narrow this to tiles of their own
// kind.
bool ZRNeighbourRender::IsSameOwner(LinkType direction) {
  if (!ownerTile || !ownerTile->BoardPiece()) return false;
  const auto neighbour = ownerTile->BoardPiece()->neighbors[static_cast<int>(direction)];
  return neighbour && neighbour->Tile();
}

std::array<NeighbourSlotLook, 4> ZRNeighbourRender::SlotLooks() {
  std::array<NeighbourSlotLook, 4> looks;
  for (int i = 0; i < 4; ++i) {
    const auto& sides = kSlotSides[i];
    const bool h = IsSameOwner(sides.horizontal), v = IsSameOwner(sides.vertical);
    // The diagonal is looked up only when both sides match. With matching tiles to the left and
    // above but not at the top left, quarter 0 becomes an inverted corner.
    looks[i] = NeighbourSlotLook::For(PieceSlot(i), h, v, h && v && IsSameOwner(sides.diagonal));
  }
  return looks;
}

void ZRNeighbourRender::UpdateRendererNextFrame(int frames) {
  StartRoutineFor(this, RedrawAfter(frames));
}

Routine ZRNeighbourRender::RedrawAfter(int frames) {
  // A count of zero or less still waits one frame, so a request never redraws within the call
  // itself.
  for (int i = 0; i < std::max(frames, 1); ++i) co_await NextFrame();
  UpdateRenderer();
}

void ZRNeighbourRender::HandleTileCreated(Ref<AbstractTile> tile) {
  if (tile && tile->tileType == tileType) UpdateRenderer();
}

void ZRNeighbourRender::HandleAnyTileDestroyed(Ref<AbstractTile> tile) {
  // Once its own tile is destroyed, the renderer stops reacting to other tiles. The link to the
  // background stays until OnDestroy.
  if (tile == ownerTile) return StopFollowingTiles();
  if (tile && tile->GetTileType() == tileType) UpdateRenderer();
}

void ZRNeighbourRender::StopFollowingTiles() {
  Match3TurnDirector::OnTileCreated.Remove(this, &Self::HandleTileCreated);
  Match3TurnDirector::OnAnyTileDestroyed.Remove(this, &Self::HandleAnyTileDestroyed);
}

ENGINE_DESCRIBE(ZRTileNeighbourRenderer) { ENGINE_FIELDS(rounded, normalBorder, normal, corner); }

// The names follow the order of PieceSlot. A child that is not found leaves a null entry, which
// SetSlotSprite skips, so the other quarters still draw.
void ZRTileNeighbourRenderer::Start() {
  static constexpr std::array<const char*, 4> kSlotNames{"TopLeft", "TopRight", "BottomLeft",
                                                         "BottomRight"};
  if (const auto background = transform->Find("BackgroundTile")) {
    for (size_t i = 0; i < kSlotNames.size(); ++i) {
      if (const auto child = background->Find(kSlotNames[i])) {
        slotsRenderer[i] = child->GetComponent<SpriteRenderer>();
      }
    }
  } else {
    Log::Warning("The neighbour renderer {} has no \"BackgroundTile\"", Name());
  }
  Base::Start();
}

bool ZRTileNeighbourRenderer::IsSameOwner(LinkType direction) {
  return ownerTile && HoldsTileOfKind(ownerTile->BoardPiece(), direction, tileType);
}

void ZRTileNeighbourRenderer::UpdateRenderer() {
  if (!myBoardPieceRenderer) return;
  for (int i = 0; i < 4; ++i) SetSlotSprite(PieceSlot(i), slotsRenderer[i]);
}

void ZRTileNeighbourRenderer::SetSlotSprite(PieceSlot slot, Ref<SpriteRenderer> target) {
  if (!target) return;
  // Works out the looks afresh on each call, so a single quarter can be set on its own without any
  // earlier step.
  const auto look = SlotLooks()[static_cast<int>(slot)];
  target->sprite = SpriteFor(look.piece);
  target->flipX = look.flipX;
  target->flipY = look.flipY;
  if (look.turned) {
    const Vec3 angles = Positive(target->transform->LocalEulerAngles());
    // The border art lies along the left side. Turning it by -90 degrees brings it to the top, and
    // by 90 degrees to the bottom.
    target->transform->SetLocalEulerAngles({angles.x, angles.y, IsBottom(slot) ? 90.f : -90.f});
  } else {
    // A quarter that was turned in an earlier redraw would otherwise keep that angle.
    target->transform->SetLocalRotation(kNoRotation);
  }
}

Shared<Sprite> ZRTileNeighbourRenderer::SpriteFor(NeighbourSlotLook::Piece piece) const {
  return PieceOf(piece, rounded, normalBorder, normal, corner);
}

ENGINE_DESCRIBE(ZRMeshNeighbourRenderer) {
  ENGINE_FIELDS(rounded, normalBorder, normal, corner, slotsRenderer, slotsRendererbg);
}

void ZRMeshNeighbourRenderer::Start() {
  for (size_t i = 0; i < slotsRenderer.size(); ++i) {
    // Saved before any redraw, because SetSlotSprite overwrites the angles. The background meshes
    // are turned from these same values.
    if (slotsRenderer[i]) initialLocalRot[i] = slotsRenderer[i]->transform->LocalEulerAngles();
  }
  Base::Start();
}

bool ZRMeshNeighbourRenderer::IsSameOwner(LinkType direction) {
  return ownerTile && HoldsTileOfKind(ownerTile->BoardPiece(), direction, tileType);
}

void ZRMeshNeighbourRenderer::UpdateRenderer() {
  if (!myBoardPieceRenderer) return;
  for (int i = 0; i < 4; ++i) {
    SetSlotSprite(PieceSlot(i), slotsRenderer[i]);
    SetSlotSprite(PieceSlot(i), slotsRendererbg[i]);
  }
}

void ZRMeshNeighbourRenderer::SetSlotSprite(PieceSlot slot, Ref<MeshRenderer> target) {
  if (!target) return;
  const int i = static_cast<int>(slot);
  const auto look = SlotLooks()[i];
  target->mesh = MeshFor(look.piece);
  // Replaces the scale outright with 1 or -1 on x and y, so repeated redraws cannot flip a mesh
  // back.
  target->transform->SetLocalScale({look.flipX ? -1.f : 1.f, look.flipY ? -1.f : 1.f, 1.f});
  // Starts from the saved angles, not the current ones; otherwise each redraw of a turned border
  // would add another quarter turn.
  Vec3 angles = Positive(initialLocalRot[i]);
  if (look.turned) {
    // Half turns about both x and y equal a half turn about z. From zero angles, the -90 below
    // then leaves a top border at -90 and a bottom border at 90, as with the sprites.
    if (IsBottom(slot)) angles += Vec3{180, 180, 0};
    angles.z -= 90;
  }
  target->transform->SetLocalEulerAngles(angles);
}

Shared<Mesh> ZRMeshNeighbourRenderer::MeshFor(NeighbourSlotLook::Piece piece) const {
  return PieceOf(piece, rounded, normalBorder, normal, corner);
}

}  // namespace quillmoor
