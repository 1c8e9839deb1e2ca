#pragma once

#include <array>

#include "game/match3/render/tiles/TileSpriteRenderer.h"

namespace quillmoor {

class BoardPieceRenderer;

/// The four quarters of a tile that joins its neighbours of the same kind.
enum class PieceSlot { TOPLEFT = 0, TOPRIGHT = 1, BOTTOMLEFT = 2, BOTTOMRIGHT = 3 };

/// Which piece a quarter shows, and how it is mirrored or turned.
struct NeighbourSlotLook {
  enum class Piece { Rounded, NormalBorder, Normal, Corner };

  Piece piece = Piece::Rounded;
  bool flipX = false, flipY = false;
  bool turned = false;  ///< The border runs along the other axis: the piece is turned.
  bool operator==(const NeighbourSlotLook&) const = default;

  /// `sideH` and `sideV` say whether the quarter's horizontal and vertical sides have a
  /// neighbour of the kind; `diagonal` counts only when both do.
  static NeighbourSlotLook For(PieceSlot slot, bool sideH, bool sideV, bool diagonal);
};

/// A tile drawn as one connected shape with the tiles of its kind around it: each quarter shows
/// a rounded corner, a straight border, a full inner piece or an inverted corner.
class ZRNeighbourRender : public TileSpriteRenderer {
  ENGINE_TYPE(ZRNeighbourRender, TileSpriteRenderer)

 public:
  Ref<BoardPieceRenderer> myBoardPieceRenderer;  ///< The background of the tile's cell.
  int tileType = -1;                             ///< The kind of the tile on that cell.

  void Init(const ValueList& parameters) override {}
  /// Sets all four quarters; nothing until the cell's background is known.
  virtual void UpdateRenderer() = 0;
  /// The neighbour cell in that direction exists and holds a tile.
  virtual bool IsSameOwner(LinkType direction);
  /// Redraws after that many frames.
  void UpdateRendererNextFrame(int frames);
  void HandleOnShowBoard() { UpdateRendererNextFrame(1); }
  void Neigh_OnNeighborTileDestroy() { UpdateRendererNextFrame(1); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// The look of each quarter, from its neighbours.
  std::array<NeighbourSlotLook, 4> SlotLooks();
  /// Called once the cell's background is known, before the first redraw it causes.
  virtual void OnBoardPieceFound() {}

 private:
  Routine FindBoardPiece();
  Routine RedrawAfter(int frames);
  void HandleTileCreated(Ref<AbstractTile> tile);
  void HandleAnyTileDestroyed(Ref<AbstractTile> tile);
  void HandleBackgroundRedrawn() { UpdateRenderer(); }
  void StopFollowingTiles();
};

/// Draws the quarters with four sprites, found under the child "BackgroundTile".
class ZRTileNeighbourRenderer : public ZRNeighbourRender {
  ENGINE_TYPE(ZRTileNeighbourRenderer, ZRNeighbourRender)

 public:
  Shared<Sprite> rounded, normalBorder, normal, corner;
  std::array<Ref<SpriteRenderer>, 4> slotsRenderer;  ///< By `PieceSlot`.

  void UpdateRenderer() override;
  bool IsSameOwner(LinkType direction) override;
  virtual void SetSlotSprite(PieceSlot slot, Ref<SpriteRenderer> target);

 protected:
  void Start() override;

 private:
  Shared<Sprite> SpriteFor(NeighbourSlotLook::Piece piece) const;
};

/// Draws the quarters with four meshes over four background meshes, mirrored by scale.
class ZRMeshNeighbourRenderer : public ZRNeighbourRender {
  ENGINE_TYPE(ZRMeshNeighbourRenderer, ZRNeighbourRender)

 public:
  Shared<Mesh> rounded, normalBorder, normal, corner;
  std::array<Ref<MeshRenderer>, 4> slotsRenderer, slotsRendererbg;  ///< By `PieceSlot`.
  std::array<Vec3, 4> initialLocalRot{};  ///< Euler angles of `slotsRenderer` at start.

  void UpdateRenderer() override;
  bool IsSameOwner(LinkType direction) override;
  virtual void SetSlotSprite(PieceSlot slot, Ref<MeshRenderer> target);

  static Vec3 FlipX(Vec3 scale, bool flip) { return {flip ? -1.f : 1.f, scale.y, scale.z}; }
  static Vec3 FlipY(Vec3 scale, bool flip) { return {scale.x, flip ? -1.f : 1.f, scale.z}; }

 protected:
  void Start() override;
  void OnBoardPieceFound() override { UpdateRenderer(); }

 private:
  Shared<Mesh> MeshFor(NeighbourSlotLook::Piece piece) const;
};

}  // namespace quillmoor
