/*
 * Translates cell positions to and from object names, and checks or clamps them against a board's
 * size. Parsing goes through an optional, so the one place that logs a bad name is also the one
 * that falls back to None.
 */
#include "game/match3/board/BoardCoord.h"

#include "engine/core/Log.h"
#include "engine/text/Strings.h"

namespace quillmoor {
namespace {

std::optional<BoardCoord> TryParse(std::string_view name) {
  const auto parts = engine::strings::Split(name, ',');
  // "[3,4] Tile" splits into "[3" and "4] Tile". A template name with a comma makes a third part
  // and is refused.
  if (parts.size() != 2) return std::nullopt;
  const std::size_t open = parts[0].find('[');
  const std::size_t close = parts[1].find(']');
  if (close == std::string::npos) return std::nullopt;

  // The opening bracket may be missing, in which case the whole first part is read as the row; the
  // closing one is required.
  const auto row =
      engine::strings::TryParseInt(parts[0].substr(open == std::string::npos ? 0 : open + 1));
  const auto col = engine::strings::TryParseInt(parts[1].substr(0, close));
  if (!row || !col) return std::nullopt;
  return BoardCoord{*row, *col};
}

}  // namespace

BoardCoord BoardCoord::ParseCoordFromString(std::string_view objectName) {
  if (const auto coord = TryParse(objectName)) return *coord;
  engine::Log::Error("[BoardCoord] Invalid board piece naming format: {}", objectName);
  return None();
}

std::string BoardCoord::ToObjectName(std::string_view templateName) const {
  return fmt::format("[{0},{1}] {2}", row, col, templateName);
}

bool BoardCoord::IsValid(int numColumns, int numRows) const {
  return row >= 0 && row < numRows && col >= 0 && col < numColumns;
}

void BoardCoord::OffsetByAndClamp(BoardCoord offset, int clampToMaxRow, int clampToMaxColumn) {
  // Row 8 moved by 3 with a maximum of 9 becomes 9; moved by -10 it becomes 0.
  row = engine::Clamp(row + offset.row, 0, clampToMaxRow);
  col = engine::Clamp(col + offset.col, 0, clampToMaxColumn);
}

void BoardCoord::OffsetByAndClamp(int rowOffset, int colOffset, int clampToMaxRow,
                                  int clampToMaxColumn) {
  OffsetByAndClamp({rowOffset, colOffset}, clampToMaxRow, clampToMaxColumn);
}

std::string BoardCoord::ToString() const { return fmt::format("[BoardCoord] ({0},{1})", row, col); }

}  // namespace quillmoor
