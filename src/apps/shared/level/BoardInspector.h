#pragma once

#include <string>
#include <vector>

namespace apps {

/// Reads the board in play.
struct BoardInspector {
  /// A row for each of the board's, with a letter for each cell: "rgcyopb" for plain tiles, "-" and
  /// "|" for line clears, "B" bomb, "C" colour bomb, "F" crystal bomb, "T" time bomb, "X" any other
  /// tile, "_" none and "#" a hole.
  static std::vector<std::string> Rows();

  /// What must never be so while the level waits for a move: a reserved cell, a held phase, a cell
  /// that could be fed and is not, a tile that is not where its cell is.
  static std::vector<std::string> FindFaults();
};

}  // namespace apps
