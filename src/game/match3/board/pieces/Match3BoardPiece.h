#pragma once

#include "game/match3/board/pieces/AbstractBoardPiece.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace quillmoor {

class BoardPieceBehavior;
class PieceRenderer;
class PortalBehavior;
class TileDespawnerBehaviour;

/// The tiles of one colour around a cell.
struct ColorCounter {
  int color = 0;
  TileList tilesOfColor;

  int count() const { return static_cast<int>(tilesOfColor.size()); }
};

/// A playable cell. It knows its eight neighbours and the links along which tiles fall, and a
/// falling tile reserves it so that no other heads for it.
class Match3BoardPiece : public AbstractBoardPiece {
  ENGINE_TYPE(Match3BoardPiece, AbstractBoardPiece)

 public:
  /// By direction on the screen, clockwise from up.
  using Slots = std::array<Ref<Match3BoardPiece>, 8>;
  static constexpr std::array<BoardCoord, 8> linkOffsets{
      {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

  Match3BoardPiece();

  TileGravityDirection gravityDirection = TileGravityDirection::Bottom;
  Shared<TileSpawnRule> initialTileSpawnRule;  ///< Fills the cell when the board is set up.
  RuleEntryList eligibleSpawnList;
  bool allowTileFalling = true;
  bool boardPieceCantBeTarget = false;
  bool ignoredByDiagonalFall = false;
  bool isTunnelPiece = false;
  bool autoDetermineLinks = true;
  bool willHaveSpecialTile = false;
  bool isEnabled = false;  ///< False while the cell is compacted away.
  int colorIslandIndex = 0;

  Slots neighbors;
  Slots links;
  std::vector<Ref<BoardPieceBehavior>> behaviors;
  Ref<TileDespawnerBehaviour> tileDespawnerBehaviour;
  Ref<PortalBehavior> portalBehavior;
  /// The ids of tiles whose matches have already affected the cell.
  std::vector<int> TilesThatHaveAffectedBoardPiece;

  Ref<SceneObject> pieceRendererPrefab;
  Ref<SceneObject> pieceBackgroundRendererPrefab;
  Ref<SceneObject> disableEffect;
  Ref<PieceRenderer> pieceRenderer;
  Ref<PieceRenderer> pieceBackgroundRenderer;
  Ref<BoxCollider> cachedCollider;

  void InitComponent(Ref<AbstractBoardRenderer> boardRenderer) override;
  void SetTile(Ref<AbstractTile> tile) override;
  void SetIsEmpty(bool empty) override;
  void SetIsBorderPiece(bool border) override;

  /// The slot of a direction that is relative to the cell's gravity.
  int GetLinkIndex(LinkType type) const;
  Ref<Match3BoardPiece> GetNeighbor(LinkType type) const { return neighbors[GetLinkIndex(type)]; }
  void SetNeighbor(LinkType type, Ref<Match3BoardPiece> piece);
  Ref<Match3BoardPiece> GetLink(LinkType type) const { return links[GetLinkIndex(type)]; }
  void SetLink(LinkType type, Ref<Match3BoardPiece> piece);
  /// The neighbours that exist above, right of, below and left of the cell on the screen.
  PieceList OrthogonalNeighbors() const;

  Ref<Match3BoardPiece> Top() const { return GetNeighbor(LinkType::Top); }
  Ref<Match3BoardPiece> TopRight() const { return GetNeighbor(LinkType::TopRight); }
  Ref<Match3BoardPiece> Right() const { return GetNeighbor(LinkType::Right); }
  Ref<Match3BoardPiece> BottomRight() const { return GetNeighbor(LinkType::BottomRight); }
  Ref<Match3BoardPiece> Bottom() const { return GetNeighbor(LinkType::Bottom); }
  Ref<Match3BoardPiece> BottomLeft() const { return GetNeighbor(LinkType::BottomLeft); }
  Ref<Match3BoardPiece> Left() const { return GetNeighbor(LinkType::Left); }
  Ref<Match3BoardPiece> TopLeft() const { return GetNeighbor(LinkType::TopLeft); }

  Ref<Match3BoardPiece> TopLink() const { return GetLink(LinkType::Top); }
  Ref<Match3BoardPiece> TopRightLink() const { return GetLink(LinkType::TopRight); }
  Ref<Match3BoardPiece> RightLink() const { return GetLink(LinkType::Right); }
  Ref<Match3BoardPiece> BottomRightLink() const { return GetLink(LinkType::BottomRight); }
  Ref<Match3BoardPiece> BottomLink() const { return GetLink(LinkType::Bottom); }
  Ref<Match3BoardPiece> BottomLeftLink() const { return GetLink(LinkType::BottomLeft); }
  Ref<Match3BoardPiece> LeftLink() const { return GetLink(LinkType::Left); }
  Ref<Match3BoardPiece> TopLeftLink() const { return GetLink(LinkType::TopLeft); }
  void SetTopLink(Ref<Match3BoardPiece> piece) { SetLink(LinkType::Top, piece); }
  void SetBottomLink(Ref<Match3BoardPiece> piece) { SetLink(LinkType::Bottom, piece); }

  void UpdateNeighbors();
  /// Fills the links that are not set yet; forced, copies the neighbours above and below instead.
  virtual void UpdateLinks(bool forceUpdate = false);
  virtual bool CanBeLink() const;
  void CopyLinksTo(Ref<Match3BoardPiece> target) const { target->links = links; }

  /// By a blocker tile, as a border piece, or by a mechanic.
  bool IsBlocked() const;
  void SetIsBlocked(bool blocked) { _isBlocked = blocked; }
  int BlockCount() const { return _blockCount; }
  void SetBlockCount(int count) { _blockCount = std::max(count, 0); }
  /// While a mechanic has changed `allowTileFalling`.
  bool IsBeingModificated() const { return allowTileFalling != _initial.allowTileFalling; }
  /// -1 when tiles fall up or to the right, else 1.
  int GravitySign() const;
  /// False when a wall stands on the side from which tiles enter.
  bool AllowWallTileFallingDown() const;
  /// Whether a destructible stationary obstacle stands here.
  bool IsDestructible() const;

  bool IsTileSpawner() const { return _isTileSpawner; }
  /// Keeps the engine's list of spawners in step.
  void SetIsTileSpawner(bool spawner);
  void ExecuteInitialSpawnRule();
  bool ContainsSpawnType(int spawnType) const;
  /// A counter for each colour that can spawn, filled from the four neighbours.
  std::vector<ColorCounter> CountNeighborColors() const;

  /// The first sender wins, and only it can release the cell. A reservation lapses with its sender
  /// or its tile.
  bool ReservePiece(ObjectRef sender, Ref<AbstractTile> reserverTile);
  void ForceReservePiece(ObjectRef sender, Ref<AbstractTile> reserverTile);
  bool UnreservePiece(ObjectRef sender);
  bool IsReserved() const;
  Ref<AbstractTile> ReservedByTile() const;

  /// Take the cell out of play as a board shrinks, and put it back as it grows.
  virtual void DisableBoardPiece(bool destroyTiles);
  virtual void ReEnableBoardPiece();
  void ResetToInitialCachedData(bool resetEmpty, bool resetBlocked, bool resetAllowFall);

  virtual void HitPiece() {}
  virtual bool HasLayers() const { return false; }
  virtual int GetLayersLeft() const { return HasLayers() ? 0 : -1; }
  void BoardPieceHitByDestroyEffect(Ref<ZRDestroyEffect> destroyEffect) override;
  void BoardPieceHitByPowerUpEffect(Ref<PowerUpEffect> powerUpEffect) override;

  /// Makes `pieceRenderer` from `pieceRendererPrefab`.
  void UpdatePieceRenderer();
  virtual void UpdatePieceRendererSortingOrder(BoardCoord boardCoord) {}

 protected:
  void OnDestroy() override;
  Ref<Match3BoardPiece> AsPlayable() final { return this; }
  virtual void InitBehaviors();
  virtual void CreateColliderForPiece();

 private:
  struct Flags {
    bool isEmpty = false;
    bool isBlocked = false;
    bool isTileSpawner = false;
    bool allowTileFalling = true;
  };
  struct ReservePieceData {
    ObjectRef sender;
    Ref<AbstractTile> tile;
  };

  Flags CurrentFlags() const;
  Ref<PieceRenderer> MakeRenderer(Ref<SceneObject> prefab);
  Ref<Match3BoardPiece> GetLinkPiece(LinkType linkType, bool applyFilter) const;
  Ref<Match3BoardPiece> FindPieceToFallTo() const;
  void CloseVerticalLinks();
  void LeaveNeighbors();
  Routine RelinkNextFrame();

  bool _isBlocked = false;
  bool _isTileSpawner = false;
  int _blockCount = 0;
  ReservePieceData _reserveData;
  Flags _initial;
  Flags _beforeDisabling;
  Ref<WallPiecesManager> _wallPiecesManager;
};

}  // namespace quillmoor
