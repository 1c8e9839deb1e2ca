#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace quillmoor {

/// One cell position. Row 0 is the top row and rows grow downwards; columns grow to the right.
struct BoardCoord {
  int row = 0;
  int col = 0;

  /// The position of a piece that no grid has placed yet.
  static constexpr BoardCoord None() { return {-1, -1}; }

  /// Reads the position out of a board object's name, "[row,col] template". Logs an error and
  /// answers `None()` for any other name.
  static BoardCoord ParseCoordFromString(std::string_view objectName);
  /// The inverse of `ParseCoordFromString`.
  std::string ToObjectName(std::string_view templateName) const;

  constexpr BoardCoord operator+(BoardCoord other) const {
    return {row + other.row, col + other.col};
  }
  constexpr BoardCoord operator-(BoardCoord other) const {
    return {row - other.row, col - other.col};
  }
  auto operator<=>(const BoardCoord&) const = default;

  /// Note that the column count comes first.
  bool IsValid(int numColumns, int numRows) const;
  void OffsetBy(BoardCoord offset) { *this = *this + offset; }
  /// The maxima themselves are allowed.
  void OffsetByAndClamp(BoardCoord offset, int clampToMaxRow, int clampToMaxColumn);
  void OffsetByAndClamp(int rowOffset, int colOffset, int clampToMaxRow, int clampToMaxColumn);

  std::string ToString() const;
  /// The row is x and the column y.
  engine::Vec2 ToVector2() const { return {row, col}; }
};

}  // namespace quillmoor

template <>
struct std::hash<quillmoor::BoardCoord> {
  std::size_t operator()(quillmoor::BoardCoord coord) const {
    return static_cast<std::size_t>(coord.row) * 397 + static_cast<std::size_t>(coord.col);
  }
};
