#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class AuxiliarTile;
class ZRDestroyEffect;

/// The side of a coverer from which a hit came.
enum class TrayHitDirection { None, Right, Left, Top, Bottom };

/// A cell's own flags, kept while a coverer blocks it.
struct PanelCachedPieceProperties {
  Ref<Match3BoardPiece> piece;
  bool allowTileFalling = true;
  bool isBlocked = false;
};

/// An obstacle that lies over one or more cells. Each holds an auxiliary tile in its stead, so
/// that whatever reaches the cell reaches the coverer.
class BoardCoverer : public Component {
  ENGINE_TYPE(BoardCoverer, Component)

 public:
  static constexpr int MAX_BOARD_COVER_HITS_BY_BOOST = 3;

  TileList auxiliarTiles;

  /// Until its next change.
  virtual int HitsRemaining() const = 0;
  virtual int MaxHitsAllowedByBoost() const { return MAX_BOARD_COVER_HITS_BY_BOOST; }
  /// A hit from no particular side; `forceDestroy` asks a kind that can go at once to do so.
  virtual void HitCover(bool forceDestroy) = 0;
  virtual void HitCover(Ref<ZRDestroyEffect> effect) = 0;
  virtual bool ShouldBlockCarpetSpread() const { return HitsRemaining() > 0; }
  void ForceRemoveAllRemainingHits() { StartRoutine(RemoveAllRemainingHits()); }

  /// `None` without a cell, and for one that is not squarely on a side.
  TrayHitDirection GetDirectionOfHit(Ref<Match3BoardPiece> from) const;
  void AddToCoverer(Ref<Match3BoardPiece> piece);
  void RemoveFromCoverer(Ref<Match3BoardPiece> piece);
  const PieceList& GetCoveredPieces() const { return _coveredPieces; }

  /// A copy of `prefab` on the active board for each configuration, set up with
  /// `InitComponent(configuration, extra...)` and then brought in front of the tiles.
  template <class Coverer, class Configuration, class... Extra>
  static std::vector<Ref<Coverer>> PlaceOnTheBoard(Ref<Coverer> prefab,
                                                   const std::vector<Configuration>& configurations,
                                                   const Extra&... extra) {
    const Ref<Transform> board = ActiveBoardTransform();
    std::vector<Ref<Coverer>> placed;
    for (const Configuration& configuration : configurations) {
      const Ref<Coverer> coverer = Instantiate(prefab, board);
      coverer->InitComponent(configuration, extra...);
      BringInFront(coverer);
      placed.push_back(coverer);
    }
    return placed;
  }
  /// The transform of the board being played, under which the creators place their coverers.
  static Ref<Transform> ActiveBoardTransform();
  /// Moves a coverer that stands over its cells a little towards the camera, in front of the tiles.
  static void BringInFront(Ref<BoardCoverer> coverer);

 protected:
  virtual Routine RemoveAllRemainingHits();
  /// The mean row and column of the covered cells.
  Vec2 CalculateCenterPosition() const;
  /// Stands midway between the first and the last covered cell: over the middle of the area.
  void StandOverCoveredPieces();
  void SpawnAuxiliarTileAndPlaceIt();

  PieceList _coveredPieces;
  /// The covered cells that no other coverer had blocked before.
  std::vector<PanelCachedPieceProperties> _affectedPieces;
  bool _isMagnetPriority = false;
  Vec2 _centerPosition{};
  Ref<AuxiliarTile> _auxiliarTilePrefab;
};

}  // namespace quillmoor
