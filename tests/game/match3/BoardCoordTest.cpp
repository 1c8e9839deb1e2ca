/*
 * Checks that a cell written into a piece's name can be read back, and that a malformed name gives
 * None and an error.
 */
#include "game/match3/board/BoardCoord.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

using BoardCoordTest = EngineTest;

TEST_F(BoardCoordTest, APieceNameGivesItsCellAndAMalformedOneSaysSo) {
  constexpr BoardCoord cell{3, 12};
  EXPECT_EQ(cell.ToObjectName("ZRNormalBoardPiece"), "[3,12] ZRNormalBoardPiece");
  EXPECT_EQ(BoardCoord::ParseCoordFromString("[3,12] ZRNormalBoardPiece"), cell);
  // Each name breaks one rule: no brackets, wrong separator, a non-number, or one number too many.
  for (const char* name : {"ZRNormalBoardPiece", "[3;12] Piece", "[3,x] Piece", "[3,12,1] Piece"}) {
    ExpectError(std::string("[BoardCoord] Invalid board piece naming format: ") + name);
    EXPECT_EQ(BoardCoord::ParseCoordFromString(name), BoardCoord::None()) << name;
  }
}

}  // namespace
}  // namespace quillmoor
