#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// One chosen target: a tile, or a piece with whatever stands on it. It tests false for "none".
struct AISearchTarget {
  AISearchTarget() = default;
  explicit AISearchTarget(Ref<AbstractTile> tile) : tile(tile) {}
  explicit AISearchTarget(Ref<Match3BoardPiece> piece) : piece(piece) {}

  Ref<AbstractTile> tile;
  Ref<Match3BoardPiece> piece;

  bool IsNull() const { return !tile && !piece; }
  explicit operator bool() const { return !IsNull(); }
  /// The tile, else the piece's; and the piece, else the tile's.
  Ref<AbstractTile> GetTile() const;
  Ref<Match3BoardPiece> GetPiece() const;
};

/// The candidates that a search has found.
class AISearchResult {
 public:
  AISearchResult() = default;
  explicit AISearchResult(TileList tiles) : tiles(std::move(tiles)) {}
  explicit AISearchResult(PieceList pieces) : pieces(std::move(pieces)) {}
  explicit AISearchResult(const std::vector<AISearchTarget>& targets);

  TileList tiles;
  PieceList pieces;

  int Count() const { return static_cast<int>(tiles.size() + pieces.size()); }
  bool IsEmpty() const { return Count() == 0; }

  void Add(Ref<AbstractTile> tile) { tiles.push_back(tile); }
  void Add(Ref<Match3BoardPiece> piece) { pieces.push_back(piece); }
  void Add(const TileList& more);
  void Add(const PieceList& more);
  void Add(const AISearchResult& other);

  /// Drops what is gone, claimed or in darkness and, unless this is a second search, in fog.
  void RemoveUntargetableTargets(bool addSecondSearchTargets = false);
};

/// The options of a request for a target.
struct AISearchData {
  bool priorizeMatches = false;                      ///< Prefer tiles of a possible match.
  std::vector<int> validTileTypes = {};              ///< Empty for all.
  std::vector<std::string> familiesPriorities = {};  ///< Only these families, in this order.
  bool IsOnCarpet = false;                           ///< The asker stands on carpet.
};

}  // namespace quillmoor
