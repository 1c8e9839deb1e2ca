#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class TileSpawnerBehavior;

/// Divides a board into colour islands: areas that receive the same colours. Shuffles and
/// recolouring stay within what a cell's island can produce.
class BoardColorIslandsSeparator {
 public:
  static BoardColorIslandsSeparator* Instance();

  bool isDirty = false;  ///< The islands must be rebuilt before they are next used.

  /// Rebuilds from the cells' first-tile rules while a board is set up, else from its spawners.
  void ResetColorIslandsConfiguration(Ref<GameBoard> board, bool useInitialSpawnRules);
  /// What the piece's island can receive; empty when it has no island.
  RuleEntryList GetBoardPieceAvailableRuleEntries(Ref<Match3BoardPiece> boardPiece) const;
  bool AreBoardPiecesInSameIsland(Ref<Match3BoardPiece> boardPiece1,
                                  Ref<Match3BoardPiece> boardPiece2) const;
  /// The pieces by island number; pieces without an island are left out.
  std::map<int, PieceList> GetBoardPiecesToReshuffleByColorIsland(
      const PieceList& piecesToReshuffle, Ref<GameBoard> board);
  /// Sets `isDirty` when the piece's island no longer matches what its spawner makes.
  void CheckIfColorSignatureHasChangedForBoardPiece(Ref<Match3BoardPiece> boardPiece,
                                                    Ref<TileSpawnerBehavior> tileSpawnerBehavior);
  void ResetCache() { _visited.clear(); }

  std::string ToString() const;

 private:
  struct Island {
    RuleEntryList signature;
    PieceList pieces;
  };

  void BuildFromInitialRules(const GameBoard& board);
  void BuildFromSpawners(bool includeBlocked);
  bool EveryTileHasAnIsland(const GameBoard& board) const;
  void Flood(Ref<Match3BoardPiece> piece, int island);
  void Join(Ref<Match3BoardPiece> piece, int island);
  std::optional<int> FindIsland(const RuleEntryList& signature) const;
  int FindOrAddIsland(const RuleEntryList& signature);
  std::optional<int> IslandOf(Ref<Match3BoardPiece> piece) const;

  std::vector<Island> _islands;
  std::map<BoardCoord, int> _pieceIslandPairs;
  std::set<BoardCoord> _visited;
};

}  // namespace quillmoor
