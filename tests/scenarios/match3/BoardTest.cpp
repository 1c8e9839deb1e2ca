/*
 * Plays named levels of the match-three game and checks how the board finds matches and moves,
 * shuffles, scores, spawns tiles and lets them fall. A test starts a level, then swaps tiles as a
 * player would or edits the board directly, and reads it back through Rows() as text, one letter
 * to a cell. Swaps take game time, so a result is read after the board has come to rest, while
 * tests of timing step the game until a condition holds. Events that fire during a level's opening
 * are subscribed to before that level is launched.
 */
#include "engine/system/Random.h"
#include "game/match3/board/BoardColorIslandsSeparator.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/flow/stable/EventPriority.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/matching/Match.h"
#include "game/match3/matching/MatchesFinder.h"
#include "game/match3/matching/MovesListener.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/matching/moves/PossibleMatchFinders.h"
#include "game/match3/matching/moves/PossibleMatchesController.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/matching/spawning/SpawnerQueue.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/render/tiles/TileSpriteRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/screens/level/NivoraObjectivesPopup.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The helpers build on one another: ExpectMovesToSettle makes a move with MakeAnyMove, then lets
// WaitOutShuffle bring the board back to a state that has a next move.
class BoardTest : public LevelTest {
 protected:
  // Joins the rows from the top down with no mark between them, so a longer substring could match
  // across the end of one row and the start of the next. The tests search it for single letters.
  static std::string Letters() {
    std::string letters;
    for (const std::string& row : Rows()) letters += row;
    return letters;
  }

  static bool HasMove() { return Manager()->matchesController->IsThereFirstPossibleMatch(true); }

  /// A shuffle begins only a moment after the board has come to rest.
  void WaitOutShuffle() {
    // The move is awaited before the rest: in the moment before a shuffle begins the board is
    // already stable, and waiting for stability first would return too early. A failed ASSERT
    // leaves this helper, not the test that called it.
    ASSERT_TRUE(Game().StepUntil(HasMove, 10));
    Level().WaitForStableBoard();
  }

  /// Unlike the best move, this reaches every part of the board.
  void MakeAnyMove() {
    // The pick needs at least one entry in this list. WaitOutShuffle provides for that between
    // moves; the first move relies on the level opening with one.
    PossibleMatchList moves;
    Manager()->matchesController->FindPossibleMatches(moves);
    const PossibleMatch move = Random::Cosmetic().Pick(moves);
    const Cell from = move.toMoveTile->BoardPiece()->BoardPosition;
    // With no direction there is no neighbour to swap with, so the move is made on the tile's own
    // cell by a double tap.
    if (move.directionToMove == DirectionToMoveTile::None) return DoubleTap(from);
    const auto direction = static_cast<std::size_t>(ToTileMoveDirection(move.directionToMove));
    // The converted direction serves as an index, so the order of the offsets must match the
    // values of that enum. The offset added to the cell gives its neighbour.
    Swap(from, from + BoardAnimations::tilesMoveDirections.at(direction));
  }

  /// Every move must leave each cell filled, by a tile that rests exactly on it.
  void ExpectMovesToSettle(int moves) {
    for (int move = 0; move < moves; ++move) {
      MakeAnyMove();
      WaitOutShuffle();
      ASSERT_THAT(apps::BoardInspector::FindFaults(), IsEmpty());
      // An underscore marks an empty cell. Gaps are caught here, so the loop below can pass over a
      // cell that has no tile.
      ASSERT_THAT(Letters(), Not(HasSubstr("_")));
      for (const auto& cell : Manager()->gameBoard()->GetAllPiecesInBoard()) {
        if (!cell->Tile()) continue;
        // The link must hold both ways: the tile that a cell names has to name that same cell, or
        // a tile may be drawn in one place and matched in another.
        EXPECT_EQ(cell->Tile()->BoardPiece(), cell);
        EXPECT_LT(Distance(cell->Tile()->transform->Position(), cell->transform->Position()),
                  0.01f);
      }
    }
  }
};

// Matches that share tiles merge as they are compared, each taking in the tiles of the other: a
// chain collapses into its first match, but one that has already taken another in is never taken
// in itself, so two columns under one row stay two matches that overlap.
TEST_F(BoardTest, MatchesThatShareTilesMergeInTheOrderTheyWereFound) {
  StartLevel("match-shapes");
  for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard()) {
    const Cell at = tile->BoardPiece()->BoardPosition;
    // A step down adds 1 and a step to the right adds 2, modulo 5, so neighbours differ: cell
    // (0,0) gets 1, (0,1) gets 3 and (1,0) gets 2. The values stay within 1 to 5, which keeps the
    // painted 6 and 7 apart from the background.
    tile->tileColor = 1 + (at.row + 2 * at.col) % 5;  // Nothing alike side by side.
  }
  const auto paint = [](int color, std::initializer_list<Cell> cells) {
    for (const Cell cell : cells) TileAt(cell)->tileColor = color;
  };
  // The row 10 11 12 shares its ends with the two columns below it, so three runs compete for
  // seven tiles. The first column takes in the row and thereby cell 12, which the second column
  // also holds.
  paint(6, {{1, 0}, {2, 0}, {3, 0}, {1, 1}, {1, 2}, {2, 2}, {3, 2}});  // A gate.
  paint(7, {{0, 5}, {1, 5}, {2, 5}, {2, 6}, {2, 7}});                  // An L.
  paint(6, {{5, 5}, {5, 6}, {5, 7}, {6, 5}, {6, 6}, {6, 7}});          // A block of two rows.

  const Shared<MatchesFinder> finder = Manager()->logic->matchesFinder;
  ASSERT_TRUE(finder->FindMatches());
  std::vector<std::string> found;
  for (const auto& match : finder->lastFoundAllMatchesCollection) {
    std::string cells;
    for (const auto& tile : *match) {
      const Cell at = tile->BoardPiece()->BoardPosition;
      // Row and column are written as one digit each, so "12" is row 1, column 2. This stays
      // unambiguous while both are below ten.
      cells += fmt::format("{}{}{}", cells.empty() ? "" : " ", at.row, at.col);
    }
    found.push_back(cells);
  }
  // The matches may come in any order, but the order of tiles inside a string counts. In "10 20 30
  // 11 12" the column's own tiles come first and the row adds the two it did not share.
  EXPECT_THAT(found, testing::UnorderedElementsAre("10 20 30 11 12", "12 22 32 10 20 30 11",
                                                   "05 15 25 26 27", "55 56 65 66 57 67"));
  // The second column took the first in last, and its tiles all hold its very list.
  const auto gate = std::ranges::find_if(finder->lastFoundAllMatchesCollection, [](auto match) {
    // Seven tiles single out the second column's match, as the other three hold five, five and
    // six.
    return match->NumberOfTilesWithinMatch() == 7;
  });
  ASSERT_NE(gate, finder->lastFoundAllMatchesCollection.end());
  for (const auto& tile : **gate) EXPECT_EQ(tile->matchedWithTiles, (*gate)->SharedTiles());
}

// The search looks at the colours first and goes on only where a shape may stand, so every shape
// must still be found, and nothing else.
TEST_F(BoardTest, EveryShapeOfThreeOrASquareIsFoundAndNothingShorter) {
  StartLevel("match-shapes");
  // One layout to paint and the answer expected. The optional cell keeps its painted colour but is
  // barred from matching, which separates the test of colour from the test of whether a tile may
  // match.
  struct Case {
    const char* name;
    std::vector<Cell> painted;
    bool found;
    std::optional<Cell> unmatchable = {};
  };
  const Case cases[] = {
      {"a row of three", {{4, 1}, {4, 2}, {4, 3}}, true},
      {"a column of three", {{2, 6}, {3, 6}, {4, 6}}, true},
      {"a row of three at the corner", {{6, 6}, {6, 7}, {6, 8}}, true},
      {"a square", {{4, 4}, {4, 5}, {5, 4}, {5, 5}}, true},
      {"two and a gap", {{4, 1}, {4, 2}, {4, 4}}, false},
      {"a corner of three", {{4, 1}, {4, 2}, {5, 2}}, false},
      {"a diagonal", {{1, 1}, {2, 2}, {3, 3}}, false},
      {"a row with a tile that cannot match", {{4, 1}, {4, 2}, {4, 3}}, false, Cell{4, 2}},
      {"a square with a tile that cannot match",
       {{4, 4}, {4, 5}, {5, 4}, {5, 5}},
       false,
       Cell{5, 5}},
      {"nothing painted", {}, false},
  };
  const Shared<MatchesFinder> finder = Manager()->logic->matchesFinder;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The board is reset for each case, since the one before leaves its painted tiles and perhaps
    // a barred one behind.
    for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard()) {
      const Cell at = tile->BoardPiece()->BoardPosition;
      tile->tileColor = 1 + (at.row + 2 * at.col) % 5;  // Nothing alike side by side.
      tile->SetCanBeMatched(true);
    }
    for (const Cell cell : test.painted) TileAt(cell)->tileColor = 6;
    // Barring (4,2) leaves (4,1) and (4,3) with a gap between them; barring (5,5) leaves a corner
    // of three. Neither is a match.
    if (test.unmatchable) TileAt(*test.unmatchable)->SetCanBeMatched(false);
    EXPECT_EQ(finder->FindMatches(true), test.found);
    // The stored result must agree with the returned one. It is read after a failed search too, so
    // the search has to leave an object there that reports no valid match, not the match of an
    // earlier case.
    EXPECT_EQ(finder->lastFoundMatches->ValidMatch(), test.found);
  }
}

// The finders asked together share what they see around each cell; what they find, and its order,
// must be what each finds asked alone, cell by cell.
TEST_F(BoardTest, TheMoveFindersAskedTogetherFindWhatEachFindsAloneInTheSameOrder) {
  StartLevel("match-shapes");
  for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard()) {
    const Cell at = tile->BoardPiece()->BoardPosition;
    // With three colours, like tiles often lie one move apart. Row 0 comes out as 1 throughout,
    // while row 1 begins 2, 3, 1. No frame is stepped before the comparison, so the board cannot
    // react to matches that already stand.
    tile->tileColor = 1 + (at.row * 7 + at.col * 3 + at.row * at.col) % 3;  // Moves of each shape.
    tile->SetCanBeMatched(true);
  }
  const Ref<PossibleMatchesController> controller = Manager()->matchesController;
  PossibleMatchList together;
  controller->FindPossibleMatches(together, false);
  PossibleMatchList alone;
  // Cells form the outer loop and finders the inner one, which sets the expected order. Exchanging
  // the loops would find the same moves but break the comparison by index below.
  for (const auto& piece : AbstractPossibleMatchFinder::UsablePieces()) {
    for (const auto& finder : controller->possibleMatchesFinders)
      finder->FindPossibleMatches(piece, alone);
  }
  const auto squaresAndCrosses = std::ranges::count_if(
      together, [](const PossibleMatch& move) { return move.matcheableTiles.size() >= 4; });
  // Guards the test itself: a layout offering just moves of three tiles would let the comparison
  // pass without trying the larger shapes.
  EXPECT_GT(squaresAndCrosses, 0);
  // Has to be fatal, because the loop below indexes both lists by the length of one.
  ASSERT_EQ(together.size(), alone.size());
  for (std::size_t i = 0; i < alone.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(together[i].toMoveTile, alone[i].toMoveTile);
    EXPECT_EQ(together[i].directionToMove, alone[i].directionToMove);
    EXPECT_EQ(together[i].matcheableTiles, alone[i].matcheableTiles);
  }
}

// A piece that the islands do not hold is in no island with another, and the error names the
// missing key and everything that the islands do hold.
TEST_F(BoardTest, APieceThatNoIslandHoldsIsInNoneAndTheErrorListsWhatTheyHold) {
  StartLevel("match-shapes");
  BoardColorIslandsSeparator& islands = *BoardColorIslandsSeparator::Instance();
  // Builds the islands from the current board, so that their contents are known before the
  // stranger is looked up.
  islands.ResetColorIslandsConfiguration(Manager()->gameBoard(), true);
  const auto stranger = SceneObject::Create("Stranger")->AddComponent<Match3BoardPiece>();
  stranger->BoardPosition = {20, 20};
  // Announced ahead of the call that raises it. The text stops after the second key, so the island
  // that (0,1) belongs to is left open.
  ExpectError(
      "KeyNotFound: The given key [BoardCoord] (20,20) was not present in the dictionary "
      "{[BoardCoord] (0,0): 0, [BoardCoord] (0,1): ");
  EXPECT_FALSE(islands.AreBoardPiecesInSameIsland(stranger, Manager()->gameBoard()->Item({0, 0})));
}

TEST_F(BoardTest, ALevelStartsWithoutAMatchButWithAMoveAndKeepsTheTilesItPlaced) {
  StartLevel("collect-ten");
  const std::vector<std::string> rows = Rows();
  // Five letters are pinned in this row and the next; what follows them may vary, and is held to
  // the rule against ready matches below.
  EXPECT_THAT(rows[4], testing::StartsWith("gybgy"));
  EXPECT_THAT(rows[5], testing::StartsWith("rrgrb"));
  const auto at = [&](std::size_t row, std::size_t col) { return rows[row][col]; };
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t col = 0; col < rows[row].size(); ++col) {
      // Adding 2 to the index, not taking 2 from the size, keeps the unsigned arithmetic from
      // wrapping round on a row shorter than two cells.
      if (col + 2 < rows[row].size())
        EXPECT_FALSE(at(row, col) == at(row, col + 1) && at(row, col) == at(row, col + 2));
      if (row + 2 < rows.size())
        EXPECT_FALSE(at(row, col) == at(row + 1, col) && at(row, col) == at(row + 2, col));
    }
  }
  EXPECT_TRUE(HasMove());
}

TEST_F(BoardTest, ASwapWithoutAMatchGoesOutAndBackAndCostsNothing) {
  StartLevel("match-shapes");
  const auto before = Rows();
  const int moves = Manager()->LoseCondition()->NumberOfUnitsUntilLoseCondition();
  // The reference follows the tile itself, so the distance from its first position shows the
  // journey out and back whichever cell it is over.
  const Ref<AbstractTile> tile = TileAt({0, 7});
  const Vec3 home = tile->transform->Position();
  const auto distance = [&] { return Distance(tile->transform->Position(), home); };
  const float start = Time::Now();
  Level().Swap({0, 7}, {0, 8});  // A drag of 0.1 s, which starts the swap on its way.
  // The way out is awaited first. The tile starts at distance 0, so the second condition alone
  // would hold before anything had moved.
  ASSERT_TRUE(StepUntil([&] { return distance() > 0.9f; }, 1));
  ASSERT_TRUE(StepUntil([&] { return distance() < 0.001f; }, 1));
  const Shared<BoardAnimationsData> timing = Manager()->boardAnimations->data;
  const float back = timing->fallBackSwitchAnimDuration;
  // The time out depends on the swap and lies between the two durations, while the way back is
  // fixed. The upper limit also allows for the drag of 0.1 s, and both have a little slack for
  // whole frames.
  EXPECT_GE(Time::Now() - start, timing->minTileSwitchAnimDuration + back - 0.02f);
  EXPECT_LE(Time::Now() - start, 0.1f + timing->maxTileSwitchAnimDuration + back + 0.05f);
  Level().WaitForStableBoard();
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(Manager()->scoreSystem->Score(), 0);
  EXPECT_EQ(Manager()->LoseCondition()->NumberOfUnitsUntilLoseCondition(), moves);
}

TEST_F(BoardTest, ASwapThatMovesNoTileStillEndsOnceOnTime) {
  StartLevel("first-ripples");
  const Ref<BoardAnimations> animations = Manager()->boardAnimations;
  const Ref<AbstractTile> source = TileAt({4, 2}), destination = TileAt({4, 3});
  // Neither tile stands on its cell any more, so there is nothing to animate.
  source->BoardPiece()->RemoveTile();
  destination->BoardPiece()->RemoveTile();
  int ended = 0;
  const float start = Time::Now();
  float endedAt = 0;
  animations->SwitchTilesAnim(false, source, destination, [&] {
    ++ended;
    endedAt = Time::Now();
  });
  // Read before any frame is stepped: the tiles count as moving from the call itself, even with
  // nothing to animate.
  EXPECT_TRUE(source->IsMoving());
  // A full second, well past the expected end, so that a second call of the handler would be
  // counted.
  Game().StepSeconds(1);
  EXPECT_EQ(ended, 1);
  EXPECT_NEAR(endedAt - start, animations->TileSwitchAnimDuration(), 0.05);
  EXPECT_FALSE(source->IsMoving());
  EXPECT_FALSE(destination->IsMoving());
}

TEST_F(BoardTest, ASpawnerSendsItsFirstTilesInOrderAndThenItsRegularOnes) {
  StartLevel("first-tiles");
  Swap({4, 1}, {4, 2});
  std::string column;
  // Takes the third letter of each row, which reads column 2 from the top down.
  for (const std::string& row : Rows()) column += row[2];
  EXPECT_EQ(column, "gybgy");
}

TEST_F(BoardTest, FiveInARowLeaveAColorBomb) {
  StartLevel("match-shapes");
  Swap({1, 2}, {0, 2});
  // The bomb must stand where the swap ended, at (0,2), not merely somewhere in the row of five.
  EXPECT_EQ(Rows()[0][2], 'C');
  EXPECT_GT(Manager()->scoreSystem->Score(), 0);
}

TEST_F(BoardTest, FourInARowLeaveALineClear) {
  StartLevel("match-shapes");
  Swap({3, 2}, {2, 2});
  // Either direction of line clear is accepted, on any cell.
  EXPECT_THAT(Letters(), AnyOf(HasSubstr("-"), HasSubstr("|")));
}

TEST_F(BoardTest, ACornerLeavesABomb) {
  StartLevel("match-shapes");
  Swap({6, 1}, {6, 2});
  EXPECT_EQ(Rows()[6][2], 'B');
}

TEST_F(BoardTest, ASquareLeavesAButterfly) {
  StartLevel("match-shapes");
  Swap({5, 8}, {5, 7});
  EXPECT_THAT(Letters(), HasSubstr("F"));
}

TEST_F(BoardTest, ACellCountsEachColourAroundItUpToTheSeventh) {
  StartLevel("collect-ten");
  const Ref<Match3BoardPiece> cell = Manager()->gameBoard()->Item(5, 3);
  std::map<int, int> counts;
  // The level places "gybgy" in row 4 and "rrgrb" in row 5, so cell (5,3) has green above, green
  // to the left and blue to the right. Its own red is not counted, nor the yellow diagonally above
  // at (4,4), yet both colours are still listed, with zero.
  for (const ColorCounter& counter : cell->CountNeighborColors())
    counts[counter.color] = counter.count();
  const int red = 1, green = 2, yellow = 4, blue = 7;
  EXPECT_EQ(counts, (std::map<int, int>{{red, 0}, {green, 2}, {yellow, 0}, {blue, 1}}));
}

TEST_F(BoardTest, AForcedReservationOutlivesTheTileItDisplaced) {
  StartLevel("collect-ten");
  const Ref<Match3BoardPiece> cell = Manager()->gameBoard()->Item(5, 6);
  const Ref<AbstractTile> first = TileAt({0, 0}), second = TileAt({0, 6});
  ASSERT_TRUE(cell->ReservePiece(first, first));
  // An ordinary reservation is refused while another tile holds the cell; the forced one below
  // replaces the holder.
  EXPECT_FALSE(cell->ReservePiece(second, second));
  cell->ForceReservePiece(second, second);
  // The first tile goes after losing its claim. Its destruction must not release the cell, which
  // by now belongs to the second.
  first->DestroyGameObject();
  Game().Step();
  EXPECT_TRUE(cell->IsReserved());
  EXPECT_EQ(cell->ReservedByTile(), second);
  // Only the tile that holds the reservation can give it up; a request for another one returns
  // false and changes nothing.
  EXPECT_FALSE(cell->UnreservePiece(first));
  EXPECT_TRUE(cell->UnreservePiece(second));
  EXPECT_FALSE(cell->IsReserved());
}

TEST_F(BoardTest, EachWaveOfACascadeAddsFiftyPointsATileUpToTenWavesUntilHalfASecondOfCalm) {
  StartLevel("collect-ten");
  const Ref<ScoreSystem> score = Manager()->scoreSystem;
  EXPECT_EQ(score->CalculateNewPoints(20, true), 20);
  score->IncreaseMultiplier();
  score->IncreaseMultiplier();
  // Two increases raise the multiplier from 1 to 3, and the two waves beyond the first add 50
  // each: 20 + 2 * 50 = 120. Passing false leaves that bonus out.
  EXPECT_EQ(score->CalculateNewPoints(20, true), 120);
  EXPECT_EQ(score->CalculateNewPoints(20, false), 20);
  // Eleven more would make 14 from 3, so the value of 10 shows the cap.
  for (int wave = 0; wave < 11; ++wave) score->IncreaseMultiplier();
  EXPECT_EQ(score->Multiplier, 10);
  StepSeconds(0.4);
  EXPECT_EQ(score->Multiplier, 10);
  // The two waits make 0.55 s of calm, just past the half second, while the first alone stays
  // under it.
  StepSeconds(0.15);
  EXPECT_EQ(score->Multiplier, 1);
  EXPECT_EQ(ScoreSystem::FormatScore(999), "999");
  EXPECT_EQ(ScoreSystem::FormatScore(1234567), "1,234,567");
}

TEST_F(BoardTest, ABoardWithoutAMoveIsShuffledUntilItHasOne) {
  StartLevel("no-moves");
  int shuffles = 0;
  BoardShuffleController::OnBoardShuffleFinished.Add(Manager(), [&] { ++shuffles; });
  Swap({0, 3}, {0, 2});
  // The swap has to use up the last move. Were one left, no shuffle would be due and the count
  // below would mean nothing.
  ASSERT_FALSE(HasMove());
  WaitOutShuffle();
  EXPECT_EQ(shuffles, 1);
}

TEST_F(BoardTest, AShuffleKeepsEveryColourOnItsIslandOfALargeBoard) {
  StartLevel("two-islands");
  const auto isEachColourAtHome = [] {
    return std::ranges::all_of(Rows(), [](const std::string& row) {
      // The first letter outside "rgy" must be the fifth, and from there on no letter may lie
      // outside "bpo". A row such as "rgyrbpob" passes; a blue among the first four fails.
      return row.find_first_not_of("rgy") == 4 && row.find_first_not_of("bpo", 4) == row.npos;
    });
  };
  ASSERT_TRUE(isEachColourAtHome()) << testing::PrintToString(Rows());
  int shuffles = 0;
  BoardShuffleController::OnBoardShuffleFinished.Add(Manager(), [&] { ++shuffles; });
  for (int round = 1; round <= 3; ++round) {
    Manager()->boardShuffleController->ShuffleRequired();
    WaitOutShuffle();
    // Checked in each round, so that a shuffle which did not run, or ran twice, cannot hide behind
    // a layout that is still in order.
    ASSERT_EQ(shuffles, round);
    EXPECT_TRUE(isEachColourAtHome()) << testing::PrintToString(Rows());
  }
}

TEST_F(BoardTest, TwoTilesAreShuffledInVainFiveTimesAndThenTheLevelGivesUp) {
  Launch();
  std::vector<float> shuffles;
  // Subscribed before the level is launched, because this board shuffles without waiting for a
  // swap and the first shuffles could otherwise be missed.
  BoardShuffleController::OnBoardShuffleFinished.AddOwnerless(
      [&] { shuffles.push_back(Time::Now()); });
  bool failed = false;
  BoardShuffleController::OnBoardShuffleFailed.AddOwnerless([&] { failed = true; });
  Level().Launch("two-tiles");
  ASSERT_TRUE(StepUntil([&] { return failed; }, 60));
  ASSERT_EQ(shuffles.size(), 5);
  for (std::size_t i = 1; i < shuffles.size(); ++i)
    EXPECT_GE(shuffles[i] - shuffles[i - 1], 2.f) << "a notice of 1 s, then 0.5 s out and in";
  std::string letters = Letters();
  // Sorting makes the check independent of which tile ended where: both must survive the shuffles
  // with their colours.
  std::ranges::sort(letters);
  EXPECT_EQ(letters, "gr");
  EXPECT_TRUE(
      StepUntil([] { return bool(WindowManager::Instance()->GetActiveWindow("DialogPopup")); }));
}

TEST_F(BoardTest, AnIdlePlayerIsShownAMoveAfterFiveSecondsUntilASwapBegins) {
  StartLevel("collect-ten");
  const Ref<HintsController> hints = Manager()->hintsController;
  const float restingSince = Time::Now();
  // The game outlives this body and stops its hints as it closes, so the handlers keep what they
  // write alive themselves.
  struct Seen {
    std::optional<PossibleMatch> shown;
    float shownAt = 0;
    bool stopped = false;
  };
  // Captured by value in both handlers, so what they write to lives as long as the last of them.
  const auto seen = std::make_shared<Seen>();
  hints->OnAnimHintTiles.Add(hints, [seen](const PossibleMatch& move) {
    seen->shown = move;
    seen->shownAt = Time::Now();
  });
  hints->OnStopAnimHintTiles.Add(hints, [seen] { seen->stopped = true; });
  ASSERT_TRUE(StepUntil([&] { return seen->shown.has_value(); }));
  EXPECT_NEAR(seen->shownAt - restingSince, 5, 0.35);
  EXPECT_GE(seen->shown->matcheableTiles.size(), 3);
  // Gives the hint's animation time to move the model away from its resting place, which is what
  // the next check measures.
  StepSeconds(0.25);
  const Ref<AbstractTile> nudged = seen->shown->toMoveTile;
  EXPECT_GT(Length(nudged->tileModelTransform->LocalPosition()), 0.01f) << "it leans its way";
  Level().Swap({5, 2}, {5, 3});
  EXPECT_TRUE(StepUntil([&] { return seen->stopped; }, 1));
}

TEST_F(BoardTest, APauseFreezesFallingTilesWhereTheyAre) {
  StartLevel("collect-ten");
  Level().Swap({5, 2}, {5, 3});
  Ref<AbstractTile> falling;
  ASSERT_TRUE(StepUntil([&] {
    // The two swapped tiles move as well, so they are excluded by their switching flag. With no
    // break, the last falling tile in the board's order is kept.
    for (const Ref<AbstractTile>& tile : Manager()->gameBoard()->GetAllTilesInBoard())
      if (tile->IsMoving() && !tile->isTileSwitching) falling = tile;
    return bool(falling);
  }));
  const Ref<Match3Logic> engine = Manager()->logic;
  engine->ChangeStateToGamePausedMatch3();
  const Vec3 where = falling->transform->Position();
  StepSeconds(2);
  EXPECT_EQ(falling->transform->Position(), where);
  // Still moving though its position has not changed: the fall is suspended, not ended.
  EXPECT_TRUE(falling->IsMoving());
  // The gravity's walks over the cells are left out only while no tile falls anywhere.
  EXPECT_TRUE(TileGravityController::AnyIsFalling());
  engine->fsm->RevertToPreviousState();
  Level().WaitForStableBoard();
  // The tile may have been destroyed in a later match, so the reference is tested before it is
  // asked anything.
  EXPECT_FALSE(falling && falling->IsMoving());
  EXPECT_FALSE(TileGravityController::AnyIsFalling());
}

TEST_F(BoardTest, AMatchBesideAFoggedTileLiftsItsFogAndADiagonalOneDoesNot) {
  StartLevel("fog");
  const auto isFogged = [](Cell cell) {
    return Manager()->gameBoard()->Item(cell)->GetIfBoardPieceHasFog();
  };
  // Tells whether the swap was accepted, by watching for the tile to start switching within the
  // time allowed. The tile is fetched first, since afterwards the cell may hold another.
  const auto swaps = [this](Cell from, Cell to) {
    const Ref<AbstractTile> tile = TileAt(from);
    Level().Swap(from, to);
    const bool moved = StepUntil([&] { return tile->isTileSwitching; }, 1);
    Level().WaitForStableBoard();
    return moved;
  };
  ASSERT_TRUE(isFogged({5, 1}) && isFogged({5, 3}));
  // The same swap is tried before and after the fog lifts, so the refusal here can be put down to
  // the fog and not to the cells chosen.
  EXPECT_FALSE(swaps({5, 1}, {5, 0}));
  Swap({4, 2}, {4, 3});
  EXPECT_FALSE(isFogged({5, 1}));
  EXPECT_TRUE(isFogged({5, 3}));
  EXPECT_TRUE(swaps({5, 1}, {5, 0}));
  EXPECT_FALSE(swaps({5, 3}, {5, 4}));
}

TEST_F(BoardTest, TilesSlideIntoShelteredCells) {
  StartLevel("ragged");
  ExpectMovesToSettle(20);
}

TEST_F(BoardTest, TilesCrossAGap) {
  StartLevel("tunnel");
  Swap({3, 3}, {3, 2});
  // The first three letters of row 3 are the trace of tiles that have crossed; the fault search
  // then covers the rest of the board.
  EXPECT_THAT(Rows()[3], testing::StartsWith("opo"));
  EXPECT_THAT(apps::BoardInspector::FindFaults(), IsEmpty());
}

TEST_F(BoardTest, TilesSettleBetweenTwoCellsThatFallIntoEachOther) {
  StartLevel("facing");
  ExpectMovesToSettle(10);
}

TEST_F(BoardTest, ASidewaysBoardShowsItsFallAMomentAfterTheGoalsHaveGone) {
  Launch();
  std::optional<float> goalsGone;
  NivoraObjectivesPopup::OnObjectivePanelClosed.AddOwnerless([&] { goalsGone = Time::Now(); });
  Level().Launch("sideways");
  ASSERT_TRUE(StepUntil([&] { return goalsGone.has_value(); }, 30));
  const auto isAnyTileLeaning = [] {
    return std::ranges::any_of(Manager()->gameBoard()->GetAllTilesInBoard(), [](auto tile) {
      // The lean is read from the renderer's position relative to its tile, so it is seen even
      // while the tile itself stays on its cell.
      const auto renderer = tile->tileGraphicController->GetRendererComponent();
      return renderer && Length(renderer->transform->LocalPosition()) > 0.001f;
    });
  };
  ASSERT_TRUE(StepUntil(isAnyTileLeaning, 2));
  EXPECT_NEAR(Time::Now() - *goalsGone, 0.35, 0.05);
}

TEST_F(BoardTest, AMoveCounterActsOnTheStableBoardAfterItsMovesAndTakesLessThanOneAsOne) {
  StartLevel("the-old-well");
  struct Counter {
    Ref<MovesListener> listener;
    int runs = 0;
  };
  // The handlers below keep references to these elements, so the container must not relocate them;
  // an array of fixed size does not.
  std::array<Counter, 3> counters;
  // The counts 3, 0 and -2: the first acts once in three moves, the other two after each move, as
  // if they were 1.
  const std::array<std::pair<int, bool>, 3> settings{{{3, true}, {0, true}, {-2, false}}};
  for (std::size_t i = 0; i < counters.size(); ++i) {
    Counter& counter = counters[i];
    counter.listener = Manager()->sceneObject->AddComponent<MovesListener>();
    counter.listener->Init({}, settings[i].first, settings[i].second);
    counter.listener->OnStableBoardMovesCompleted = [&counter](Action<> finish) {
      ++counter.runs;
      finish();
    };
  }
  Game().Step();
  std::vector<int> pending;
  for (int move = 0; move < 3; ++move) {
    MakeAnyMove();
    WaitOutShuffle();
    pending.push_back(counters[0].listener->GetPendingMovesToEvent());
  }
  // Read after each move: 2, then 1, and on the third move the counter acts and starts again at 3.
  EXPECT_THAT(pending, testing::ElementsAre(2, 1, 3));
  EXPECT_EQ(counters[0].runs, 1);
  EXPECT_EQ(counters[1].runs, 3);
  EXPECT_EQ(counters[2].runs, 3);
  EXPECT_EQ(counters[2].listener->totalMoves, 3);

  // The counter has just started over at 3, so two added moves make 5.
  counters[0].listener->AddMovesToEnvent(2);
  EXPECT_EQ(counters[0].listener->GetPendingMovesToEvent(), 5);
}

TEST_F(BoardTest, AQueueLetsItsTilesInOneCloseBehindAnother) {
  StartLevel("collect-ten");
  const Ref<Match3BoardPiece> top = Manager()->gameBoard()->Item(0, 6);
  const Ref<TileSpawnerBehavior> spawner = top->GetComponent<TileSpawnerBehavior>();
  // With the regular spawner off, any new tile in this column must come from the queue.
  spawner->DisableBehavior();
  const Ref<SpawnerQueue> queue = top->sceneObject->AddComponent<SpawnerQueue>();
  std::vector<Ref<AbstractTile>> queued, released;
  for (int i = 0; i < 2; ++i) {
    const Ref<AbstractTile> tile = spawner->tileSpawnRules.front()->SpawnNewTile(false);
    tile->transform->SetLocalPosition(top->transform->LocalPosition() + Vec3(0, 1, 0));
    queued.push_back(tile);
    // Tiles are pushed at the front and leave from the back, so the one made first is the first
    // let in, as the comparison of released with queued confirms.
    queue->spawnQueue.push_front(tile);
  }
  queue->OnEndTileProcessed.Add(queue, [&](Ref<AbstractTile> tile) {
    released.push_back(tile);
    if (released.size() == 2) EXPECT_GT(tile->gravity->fallingSpeed, 0) << "it keeps up";
  });
  // Two cells are emptied for two queued tiles, so both can enter and the column ends full.
  TileAt({0, 6})->DestroyGameObject();
  TileAt({1, 6})->DestroyGameObject();
  queue->InitProcess(0);
  // This reads true while tiles are waiting and false once both have been let in.
  EXPECT_TRUE(queue->IsQueueFull());
  Manager()->logic->Unsettle();
  Level().WaitForStableBoard();
  EXPECT_EQ(released, queued);
  // The first tile let in falls furthest and rests in row 1; the second stops above it in row 0.
  EXPECT_EQ(TileAt({1, 6}), queued[0]);
  EXPECT_EQ(TileAt({0, 6}), queued[1]);
  EXPECT_FALSE(queue->IsQueueFull());
  EXPECT_FALSE(queue->IsSpawningTile());
}

TEST_F(BoardTest, TilesFallSideways) {
  StartLevel("sideways");
  ExpectMovesToSettle(20);
}

}  // namespace
}  // namespace quillmoor
