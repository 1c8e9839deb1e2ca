#pragma once

#include "engine/system/Random.h"
#include "game/Game.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

struct TileSpawnInfo;

/// A rectangle of cells, both ends included; unset while its origin is -1.
struct BoardZone {
  ENGINE_STRUCT(BoardZone)

  int rangeOriginRow = -1;
  int rangeOriginCol = -1;
  int rangeEndRow = 0;
  int rangeEndCol = 0;
};

/// Questions about the board in play; without one the answers are empty. `KelvaneUtils` inherits
/// these.
struct BoardQueries {
  using Zones = std::vector<BoardZone>;

  static Ref<Match3BoardPiece> GetBoardPiece(int row, int column);
  /// The cells of a rectangle, whose x is the column and y the row.
  static PieceList GetBoardPieces(Vec2 boardPosition, Vec2 sizeOnBoard);
  template <class Kind>
  static std::vector<Ref<Kind>> GetBoardPieces() {
    std::vector<Ref<Kind>> found;
    for (const auto& piece : AllBoardPieces()) {
      if (const Ref<Kind> match = piece.template As<Kind>()) found.push_back(match);
    }
    return found;
  }
  /// The cell's place in the world; (row, column, 0) when there is no such cell.
  static Vec3 GetBoardPosition(int row, int column);

  static TileList GetTilesOnBoard(const TileSpawnInfo& description, const Zones& excludeZones = {});
  /// The same without the tiles that any of `excludeTiles` describes.
  static TileList GetTilesOnBoard(const TileSpawnInfo& description,
                                  const std::vector<TileSpawnInfo>& excludeTiles,
                                  const Zones& excludeZones);
  static bool IsInExcludeZone(int row, int column, const Zones& zones);
  static TileList GetSpecialsOnBoard();
  static int GetNumSpecialsOnBoard() { return static_cast<int>(GetSpecialsOnBoard().size()); }

  /// Stops swaps and shuffles, and on request all interface input. The lock does not stack.
  static void LockInput(bool lockEventSystem = false);
  static void UnlockInput(bool unlockEventSystem = false);

  /// Moves the elements, in random order, into a new list.
  template <class T>
  static std::vector<T> ShuffleList(std::vector<T>& input) {
    std::vector<T> shuffled = std::exchange(input, {});
    Random::Shuffle(shuffled);
    return shuffled;
  }

 private:
  static PieceList AllBoardPieces();
};

}  // namespace quillmoor
