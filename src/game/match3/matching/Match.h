#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// The tiles of one match, in the order they were found.
class Match : public Object {
 public:
  static constexpr int LARGEST_MATCH_UID = 10000;

  explicit Match(TileList tiles = {});

  int GetUID() const { return _matchUID; }
  const TileList& GetMatch() const { return *_tiles; }
  /// The list itself, which the tiles of a merged match share as their `matchedWithTiles`.
  const Shared<TileList>& SharedTiles() const { return _tiles; }
  Ref<AbstractTile> Item(int index) const { return _tiles->at(index); }
  int NumberOfTilesWithinMatch() const { return static_cast<int>(_tiles->size()); }
  bool ValidMatch() const { return !_tiles->empty(); }
  TileList::const_iterator begin() const { return _tiles->begin(); }
  TileList::const_iterator end() const { return _tiles->end(); }

  bool IsTilePartOfMatch(Ref<AbstractTile> tile) const;
  void AddTileToMatch(Ref<AbstractTile> tile) { _tiles->push_back(tile); }
  void RemoveTileFromMatch(Ref<AbstractTile> tile);
  /// Moves the tile to the front.
  void PrioritizeTileWithinMatch(Ref<AbstractTile> tile);
  void ResetMatch();

  /// Whether one of the tiles stands at that position.
  bool CheckBoardCoordOfMatch(BoardCoord coord) const;
  void AddWinConditionBoardCoordsToMatch(BoardCoord coord) { _winConditionCoords.insert(coord); }
  /// Whether a position that a goal watches lies next to `coord`.
  bool AreWinConditionTilesInMatch(BoardCoord coord) const;

 private:
  Shared<TileList> _tiles;
  std::set<BoardCoord> _winConditionCoords;
  int _matchUID;
};

}  // namespace quillmoor
