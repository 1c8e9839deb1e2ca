/*
 * Feeds colour matches to troll crystals and watches them empty their colour lists, burst and
 * count towards the goal. No real matches are made: a helper recolours one tile and calls the
 * listener of the crystal's first covered cell with it. The list of colours changes at once, while
 * the hit count and the burst follow over later frames, so those checks step the game first.
 * Bursts are also followed through the creator component, which tells whether a crystal is
 * exploding or launching.
 */
#include "engine/assets/Assets.h"
#include "game/match3/board/NeighbourMatchesListener.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/obstacles/trollcrystal/TrollCrystal.h"
#include "game/match3/obstacles/trollcrystal/TrollCrystalColorSelections.h"
#include "game/match3/obstacles/trollcrystal/TrollCrystalCreatorController.h"
#include "game/match3/obstacles/trollcrystal/WinCollectTrollCrystals.h"
#include "game/match3/tiles/AbstractTile.h"
#include "scenarios/LevelTest.h"

using namespace quillmoor;

namespace {

// These are values of a tile's tileColor, and the crystals' lists use the same numbers in
// ascending order.
constexpr int kRed = 1, kGreen = 2, kCyan = 3, kYellow = 4, kOrange = 5, kBlue = 7;

class TrollCrystalTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel("troll-crystals");
  }
  // A crystal is known by the column of its first covered piece, and null is returned when none
  // starts there.
  static Ref<TrollCrystal> At(int column) {
    for (const auto& crystal : FindComponents<TrollCrystal>())
      if (crystal->GetCoveredPieces().front()->BoardPosition.col == column) return crystal;
    return nullptr;
  }
  /// A match of that colour beside the crystal's first cell, as its listener reports one.
  static void MatchBeside(const Ref<TrollCrystal>& crystal, int color) {
    // The tile always comes from {3, 3}, wherever the crystal stands, because it only carries the
    // colour. It keeps that colour afterwards.
    const auto piece = crystal->GetCoveredPieces().front();
    const auto listener = piece->GetComponent<NeighbourMatchesListener>();
    const auto tile = TileAt({3, 3});
    tile->tileColor = color;
    listener->OnNeighborTileMatched(listener, piece, tile);
  }
  static int Collected() {
    const auto goals = FindComponents<WinCollectTrollCrystals>();
    return goals.empty() ? -1 : goals.front()->GetCollectedCount();
  }
};

TEST_F(TrollCrystalTest, ItTakesEachOfItsColoursOnceAndBurstsToItsGoalWithTheLast) {
  const auto crystal = At(0);
  ASSERT_TRUE(crystal);
  EXPECT_EQ(crystal->HitsRemaining(), 4);
  EXPECT_EQ(crystal->remainingColorsToCollect(), (std::vector{kRed, kGreen, kYellow, kBlue}));
  const auto cells = crystal->GetCoveredPieces();
  for (const auto& cell : cells) EXPECT_TRUE(cell->GetIfBoardPieceHasTrollCrystal());

  // Of these four tries one counts. The first red is taken, the second finds red gone from the
  // list, and cyan was never on it, so four colours become three.
  MatchBeside(crystal, kRed);
  MatchBeside(crystal, kRed);
  MatchBeside(crystal, kCyan);
  crystal->HitCover(true);  // Neither effects nor colour bombs reach it.
  EXPECT_EQ(crystal->remainingColorsToCollect(), (std::vector{kGreen, kYellow, kBlue}));
  Game().StepSeconds(2);
  EXPECT_EQ(crystal->HitsRemaining(), 3);  // The lit facet has counted down.

  for (const int color : {kGreen, kYellow, kBlue}) MatchBeside(crystal, color);
  for (int frame = 0; frame < 60 * 8 && crystal; ++frame) Game().StepSeconds(1.0 / 60);
  EXPECT_FALSE(crystal);
  EXPECT_EQ(Collected(), 1);
  EXPECT_FALSE(FindComponent<WinCollectTrollCrystals>()->isConditionAchieved) << "one of two";
  for (const auto& cell : cells) {
    EXPECT_FALSE(cell->IsCovered());
    EXPECT_FALSE(cell->GetIfBoardPieceHasTrollCrystal());
  }
  Level().WaitForStableBoard();
  // Both flags must be down again once the board is stable, or a later crystal could be kept
  // waiting.
  const auto creator = FindComponents<TrollCrystalCreatorController>().front();
  EXPECT_FALSE(creator->trollCrystalIsExploding());
  EXPECT_FALSE(creator->trollCrystalIsLaunching());
}

TEST_F(TrollCrystalTest, TwoCompleteCrystalsBurstOneAfterTheOther) {
  const auto first = At(0), second = At(5);
  ASSERT_TRUE(first && second);
  for (const int color : {kRed, kGreen, kYellow, kBlue}) MatchBeside(first, color);
  // The second crystal also needs orange, so it takes five matches. Both are complete before a
  // single frame is stepped, which makes them compete to burst.
  for (const int color : {kRed, kGreen, kYellow, kOrange, kBlue}) MatchBeside(second, color);
  const auto creator = FindComponents<TrollCrystalCreatorController>().front();
  // Frame numbers, with -1 for not seen yet.
  int firstBurst = -1, settled = -1, secondBurst = -1;
  for (int frame = 0; frame < 60 * 15 && secondBurst < 0; ++frame) {
    Game().StepSeconds(1.0 / 60);
    // A crystal that has already gone counts as burst, otherwise the first would seem whole again
    // after its destruction.
    const bool one = !first || first->isBursting(), two = !second || second->isBursting();
    if (one && two) {
      // If both are first seen bursting in the same frame, firstBurst is still -1 and the test
      // stops here.
      ASSERT_GE(firstBurst, 0) << "both burst at once";
      secondBurst = frame;
    } else if (one || two) {
      if (firstBurst < 0) firstBurst = frame;
      if (settled < 0 && !creator->trollCrystalIsLaunching()) settled = frame;
    }
  }
  ASSERT_GE(secondBurst, 0);
  // If the launch were never seen to end while one crystal waited, settled would still be -1 and
  // fail this check.
  EXPECT_GT(settled, firstBurst);
  EXPECT_GE(secondBurst, settled);
  for (int frame = 0; frame < 60 * 8 && (first || second); ++frame) Game().StepSeconds(1.0 / 60);
  EXPECT_EQ(Collected(), 2);
}

TEST_F(TrollCrystalTest, EachColourKeepsItsTintWhicheverSizeWasAskedForLast) {
  const auto selections = Assets::Get<TrollCrystalColorSelections>("TrollCrystalColorSelections");
  ASSERT_TRUE(selections);
  EXPECT_EQ(selections->GetTrollCrystalColors(7)->size(), 7u);
  EXPECT_EQ(*selections->GetTrollCrystalColors(5),
            (std::vector{kRed, kGreen, kYellow, kOrange, kBlue}));
  EXPECT_FALSE(selections->GetTrollCrystalColors(3));
  // Cyan is missing from the list of five and no list exists for size 3, the last one asked for,
  // yet its tint is still found.
  EXPECT_EQ(selections->GetTrollCrystalColorRgb(kCyan), (Color{0, 1, 1, 1}));
  EXPECT_EQ(selections->GetTrollCrystalColorRgb(kOrange), (Color{1, 0, 0, 1}));
  EXPECT_EQ(selections->GetTrollCrystalColorRgb(kBlue), (Color{0, 0, 1, 1}));
  EXPECT_EQ(selections->GetTrollCrystalColorRgb(42), Color::Clear());
}

}  // namespace
