#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class AbstractBoardRenderer;
class BoardCoverer;
class PowerUpEffect;
class ZRDestroyEffect;

/// One cell of a board: it knows its position and holds at most one tile. Every cell in play is a
/// `Match3BoardPiece`, which is why the grid, tiles and events hand out that class.
class AbstractBoardPiece : public Component {
  ENGINE_TYPE(AbstractBoardPiece, Component)

 public:
  static constexpr const char* EmptyPieceTag = "EmptyBoardPiece";

  /// The piece, its new tile and its old tile.
  using TileChangeEvent = Event<Ref<Match3BoardPiece>, Ref<AbstractTile>, Ref<AbstractTile>>;

  static inline TileChangeEvent OnTileChanged;
  static inline Event<Ref<ZRDestroyEffect>> OnBoardPieceHitByDestroyEffect;
  static inline Event<int> OnAddScore;
  TileChangeEvent OnTileChange;
  Event<Ref<Match3BoardPiece>, Ref<AbstractTile>> OnTileDestroyed;

  BoardCoord BoardPosition = BoardCoord::None();
  Ref<GameBoard> Board;
  Ref<AbstractBoardRenderer> BoardRenderer;
  Ref<BoardCoverer> coveredBy;  ///< The obstacle that lies over the cell.
  int pointsOnTileDestroyed = 0;
  bool isInitialized = false;

  virtual void InitComponent(Ref<AbstractBoardRenderer> boardRenderer);

  Ref<AbstractTile> Tile() const { return _tile; }
  /// Binds the tile to this piece and raises the tile-changed events.
  virtual void SetTile(Ref<AbstractTile> tile);
  /// Only stores the tile, for movers that do the binding themselves.
  void SetTileRef(Ref<AbstractTile> tile) { _tile = tile; }
  void MoveTileTo(Ref<AbstractBoardPiece> destination);
  void RemoveTile();

  void SetBoardPosition(int row, int column) { BoardPosition = {row, column}; }
  Vec3 LocalPosition() const { return transform->LocalPosition(); }
  /// The tile moves with the piece.
  void SetLocalPosition(Vec3 position);
  void ResetTilePosition();

  /// A hole in the board.
  virtual bool IsEmpty() const { return _isEmpty; }
  virtual void SetIsEmpty(bool empty) { _isEmpty = empty; }
  virtual bool IsBorderPiece() const { return _isBorderPiece; }
  virtual void SetIsBorderPiece(bool border);
  bool IsCovered() const { return coveredBy || _isCovered; }
  void SetIsCovered(bool covered) { _isCovered = covered; }
  bool CoveredByFog() const { return _isCovered; }

  virtual bool CanCarpetSpreadToBoardPiece() const { return _canCarpetSpreadToPiece; }
  void SetCanCarpetSpreadToBoardPiece(bool canSpread) { _canCarpetSpreadToPiece = canSpread; }

  // Markers that mechanics leave on the cells they occupy.
  bool GetIfBoardPieceHasPortals() const { return _hasPortal; }
  void SetIfBoardPieceHasPortals(bool has) { _hasPortal = has; }
  bool GetIfBoardPieceHasDarkness() const { return _hasDarkness; }
  void SetIfBoardPieceHasDarkness(bool has) { _hasDarkness = has; }
  bool GetIfBoardPieceHasFog() const { return _hasFog; }
  void SetIfBoardPieceHasFog(bool has) { _hasFog = has; }
  bool GetIfBoardPieceHasTrollCrystal() const { return _hasTrollCrystal; }
  void SetIfBoardPieceHasTrollCrystal(bool has) { _hasTrollCrystal = has; }
  bool GetIfBoardPieceHasTrollBall() const { return _hasTrollBall; }
  void SetIfBoardPieceHasTrollBall(bool has) { _hasTrollBall = has; }
  bool GetIfBoardPieceHasTrollPath() const { return _hasTrollPath; }
  void SetIfBoardPieceHasTrollPath(bool has) { _hasTrollPath = has; }

  bool IsCollinearWith(Ref<AbstractBoardPiece> other) const;
  /// One step up, down, left or right.
  bool IsAdjacentTo(Ref<AbstractBoardPiece> targetBoardPiece) const;
  /// Any of the eight surrounding cells.
  bool IsAreaAdjacentTo(Ref<AbstractBoardPiece> targetBoardPiece) const;
  /// The side of this piece that faces an adjacent target as `row`, and the side that faces back
  /// as `col` (left 0, top 1, right 2, bottom 3); `BoardCoord::None()` for any other target.
  BoardCoord GetTargetDirections(Ref<AbstractBoardPiece> targetBoardPiece) const;

  virtual void RaiseTileChangedEvent(Ref<AbstractTile> tile, Ref<AbstractTile> oldTile);
  virtual void RaiseEventTileDestroyed(Ref<AbstractTile> tile);
  virtual void RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) {}
  virtual void LaunchAddScore();
  virtual void BoardPieceHitByDestroyEffect(Ref<ZRDestroyEffect> destroyEffect);
  virtual void BoardPieceHitByPowerUpEffect(Ref<PowerUpEffect> powerUpEffect) {}

  std::string ToString() const;

 protected:
  virtual Ref<Match3BoardPiece> AsPlayable() = 0;

 private:
  Ref<AbstractTile> _tile;
  bool _isEmpty = false;
  bool _isBorderPiece = false;
  bool _isCovered = false;
  bool _canCarpetSpreadToPiece = false;
  bool _hasPortal = false;
  bool _hasDarkness = false;
  bool _hasFog = false;
  bool _hasTrollCrystal = false;
  bool _hasTrollBall = false;
  bool _hasTrollPath = false;
};

}  // namespace quillmoor
