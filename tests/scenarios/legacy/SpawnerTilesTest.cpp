/*
 * Feeds spawner tiles with matches and hits, and checks what they count, release and lose. Most
 * tests skip the matcher: they mark tiles as one match, then call the neighbour listener by hand,
 * so the spawner sees exactly the chosen cells. That listener passes the tile to a helper, which
 * filters repeats and small matches before the spawner counts it. Spawned tiles arrive over later
 * frames, so those tests step the game before they look at the board.
 */
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/NeighbourMatchesListener.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/legacy/fake/GraphicFakeTiles.h"
#include "game/match3/legacy/spawners/NearListenerHelper.h"
#include "game/match3/legacy/spawners/PipeSpawnerTile.h"
#include "game/match3/matching/Match.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/windows/input/BraskInputManager.h"
#include "scenarios/LevelTest.h"
#include "scenarios/legacy/Matched.h"

using namespace quillmoor;
using legacy_tests::Matched;

namespace {

constexpr int kPipe = 14;
constexpr int kCherry = 52;

/// content/levels/tests/spawner-tiles.level: a pipe barrel at 1,1, a super-charged one at 1,6 and
/// a cherry basket at 4,3.
class SpawnerTilesTest : public LevelTest {
 protected:
  template <class Kind>
  static Ref<Kind> At(Cell cell) {
    return TileAt(cell).As<Kind>();
  }
  /// What the spawner's neighbour listener reports when the tile of that cell goes.
  static void Destroyed(Ref<SpawnerTile> spawner, Cell cell) {
    // The spawner's helper must exist by now, so tests that use this call WaitForListeners first.
    // The tiles should already be marked as matched, because the listener judges them by their
    // match.
    const auto listener = spawner->nearMatch->matchesListener;
    listener->OnNeighborTileDestroy(listener, Manager()->gameBoard()->Item(cell), TileAt(cell));
  }
  static int Count(int kind) {
    int count = 0;
    for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard())
      count += tile->tileType == kind;
    return count;
  }
  /// Three matches of three beside the barrel at 1,1, from below, above and, last, the left.
  static void FeedThreeTimes(Ref<SpawnerTile> barrel) {
    // Each group is marked before its first tile is reported. The left one comes last because the
    // shake test expects the barrel to move away from the match that fed it last.
    Matched({{2, 1}, {3, 1}, {4, 1}});
    Destroyed(barrel, {2, 1});
    Matched({{0, 1}, {0, 2}, {0, 3}});
    Destroyed(barrel, {0, 1});
    Matched({{1, 0}, {2, 0}, {3, 0}});
    Destroyed(barrel, {1, 0});
  }
  void WaitForListeners() {
    // The helpers are not there as soon as the level starts, and reporting a tile through a
    // missing one would dereference null.
    ASSERT_TRUE(Game().StepUntil([] {
      return At<SpawnerTile>({1, 1})->nearMatch && At<SpawnerTile>({1, 6})->nearMatch &&
             At<SpawnerTile>({4, 3})->nearMatch;
    }));
  }
};

TEST_F(SpawnerTilesTest, TheNearListenerCountsEachNeighbourOnceAndOnlyInMatchesOfThree) {
  StartLevel("spawner-tiles");
  const auto owner = TileAt({3, 3});
  struct Case {
    bool single;
    int matchSize;
    int counted;
  };
  // Without the single flag a match of three counts and a match of two does not; with it, two are
  // enough.
  for (const Case c : {Case{false, 3, 1}, Case{false, 2, 0}, Case{true, 2, 1}}) {
    // A fresh helper for each case keeps the tiles already counted in one case from being ignored
    // in the next.
    const auto helper = MakeShared<NearListenerHelper>(owner, 2, c.single);
    std::vector<Cell> cells{{4, 3}, {4, 4}, {4, 5}};
    cells.resize(c.matchSize);
    Matched(cells);
    int reported = 0;
    helper->OnNearMatchReceived.AddOwnerless([&reported](Ref<AbstractTile>) { ++reported; });
    const auto listener = helper->matchesListener;
    // The same tile is reported twice, and the expected count of at most one shows that the repeat
    // is dropped.
    for (int twice = 0; twice < 2; ++twice)
      listener->OnNeighborTileDestroy(listener, Manager()->gameBoard()->Item(4, 3), TileAt({4, 3}));
    EXPECT_EQ(reported, c.counted) << "single " << c.single << ", match of " << c.matchSize;
    // The sense agrees with the owner's cell less the tile's, as row and column: 3 - 4 = -1 and 3
    // - 3 = 0.
    if (c.counted) EXPECT_EQ(helper->MatchSense(), (Vec2{-1, 0}));  // The tile was below.
  }
  // Two to complete: three counted complete once and leave one.
  const auto helper = MakeShared<NearListenerHelper>(owner, 2, true);
  int completed = 0;
  helper->OnNearMatchesCompleted.AddOwnerless([&completed] { ++completed; });
  // Three different tiles are needed, as a repeated one would not count. The first two complete
  // the pair and the third starts the next, so one completion, one current and three in total.
  for (const Cell cell : {Cell{2, 3}, Cell{3, 2}, Cell{3, 4}})
    helper->matchesListener->OnNeighborTileDestroy(helper->matchesListener, nullptr, TileAt(cell));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(helper->currentMatches, 1);
  EXPECT_EQ(helper->globalMatches, 3);
}

TEST_F(SpawnerTilesTest, TheThirdHitLetsOutTwoPipesOntoPlainPieces) {
  StartLevel("spawner-tiles");
  WaitForListeners();
  const auto barrel = At<PipeSpawnerTile>({1, 1});
  ASSERT_TRUE(barrel);
  const int pipes = Count(kPipe);
  FeedThreeTimes(barrel);
  // The third match brings the count to nothing and it starts again at 3, while the two pipes are
  // still pending.
  EXPECT_EQ(barrel->countOfNumberOfMatchesLeftToSpawnPieces, 3);
  ASSERT_EQ(barrel->PendingReplacements(), 2);
  EXPECT_TRUE(barrel->isSpawning);
  ASSERT_TRUE(Game().StepUntil([&barrel] { return !barrel->isSpawning; }, 3));
  EXPECT_EQ(Count(kPipe), pipes + 2);
  // Once the pipes have landed, no piece may stay reserved or closed to falling tiles, or the
  // board could not refill there.
  for (const auto& piece : Manager()->gameBoard()->GetAllPiecesInBoard()) {
    EXPECT_FALSE(piece->IsReserved());
    EXPECT_TRUE(piece->allowTileFalling);
  }
  Level().WaitForStableBoard();
}

TEST_F(SpawnerTilesTest, ABarrelCountsAMatchOnceAColourAndTheSuperChargedOneEachTile) {
  StartLevel("spawner-tiles");
  WaitForListeners();
  const auto barrel = At<PipeSpawnerTile>({1, 1});
  const auto charged = At<SuperChargerSpawnerTile>({1, 6});
  ASSERT_TRUE(barrel && charged);
  // One match of four of a colour touches each with two of its tiles.
  Matched({{1, 0}, {0, 0}, {0, 1}, {0, 2}});
  // Both cells touch the barrel, one on its left and one above, but they share a match, so the
  // count drops just once, from 3 to 2.
  Destroyed(barrel, {1, 0});
  Destroyed(barrel, {0, 1});
  EXPECT_EQ(barrel->countOfNumberOfMatchesLeftToSpawnPieces, 2);
  Matched({{0, 5}, {0, 6}, {0, 7}, {1, 7}});
  Destroyed(charged, {0, 6});
  Destroyed(charged, {1, 7});
  EXPECT_EQ(charged->countOfNumberOfMatchesLeftToSpawnPieces, 2) << "spawned and started again";
  // The count of 2 is the same as the ordinary barrel's, so this is what shows that the charged
  // one has already spawned.
  EXPECT_TRUE(charged->isSpawning);
}

TEST_F(SpawnerTilesTest, ABasketLosesALifeEveryThreeHitsAndGoesWithItsLast) {
  StartLevel("spawner-tiles");
  WaitForListeners();
  const auto basket = At<SpawnerTile>({4, 3});
  ASSERT_TRUE(basket);
  // The first three hits cost a life and the layers start again at three; the next two leave one
  // layer on the last life.
  for (int hit = 0; hit < 5; ++hit) basket->TileDestroy(true, true, true, true);
  EXPECT_EQ(basket->lives, 1);
  EXPECT_EQ(basket->layers, 1);
  EXPECT_FALSE(basket->isDestroying);
  basket->TileDestroy(true, true, true, true);
  EXPECT_EQ(basket->lives, 0);
  EXPECT_TRUE(basket->isDestroying);
  // The hit that destroyed it still counted: a cherry is on its way, and lands.
  ASSERT_TRUE(Game().StepUntil([] { return Count(kCherry) > 0; }, 3));
  Level().WaitForStableBoard();
  // The basket is gone by now, so this checks that its last spawn gave back the cells it had
  // reserved.
  for (const auto& piece : Manager()->gameBoard()->GetAllPiecesInBoard()) {
    EXPECT_FALSE(piece->IsReserved());
    EXPECT_TRUE(piece->allowTileFalling);
  }
}

TEST_F(SpawnerTilesTest, ABarrelWithoutLivesStaysAndShakesAwayFromTheMatchThatFedIt) {
  StartLevel("spawner-tiles");
  WaitForListeners();
  const auto barrel = At<PipeSpawnerTile>({1, 1});
  ASSERT_TRUE(barrel->pipeRenderer);
  const Vec3 rest = barrel->pipeRenderer->transform->LocalPosition();
  FeedThreeTimes(barrel);
  // A few frames are enough to catch the barrel in the middle of its shake, before it settles
  // back.
  Game().Step(4);
  EXPECT_GT(barrel->pipeRenderer->transform->LocalPosition().x, rest.x) << "fed from the left";
  // Ten hits would finish the basket above, but this barrel has no lives to lose.
  for (int hit = 0; hit < 10; ++hit) barrel->TileDestroy(true, true, true, true);
  EXPECT_FALSE(barrel->isDestroying);
  Level().WaitForStableBoard();
  // The shake must end where it began, or repeated feeding would make the graphic drift off its
  // cell.
  EXPECT_NEAR(barrel->pipeRenderer->transform->LocalPosition().x, rest.x, 1e-4);
}

}  // namespace

namespace {

TEST_F(SpawnerTilesTest, ATappedCherryWigglesOnceAtATimeAndATapElsewhereLeavesIt) {
  StartLevel("spawner-tiles");
  const auto cherry = Manager()->BoardRenderer()->SpawnSpecificTileAt({6, 6}, kCherry, 0);
  ASSERT_TRUE(cherry);
  Game().Step(2);
  const auto wiggle = cherry->GetComponentInChildren<LaunchAnimOnTileTap>(Inactive::Include);
  ASSERT_TRUE(wiggle);
  ASSERT_EQ(wiggle->ownerTile, cherry);
  InputEventArgs elsewhere;
  // The tap is told apart by the object selected, so another tile's object must leave this cherry
  // still.
  elsewhere.gesture.Selection = TileAt({0, 0})->sceneObject;
  wiggle->HandleOnTap(elsewhere);
  EXPECT_FALSE(wiggle->isAnimating);
  InputEventArgs tap;
  tap.gesture.Selection = cherry->sceneObject;
  wiggle->HandleOnTap(tap);
  EXPECT_TRUE(wiggle->isAnimating);
  wiggle->HandleOnTap(tap);  // A second tap meanwhile does nothing more.
  EXPECT_TRUE(Game().StepUntil([&] { return !wiggle->isAnimating; }, 2));
}

}  // namespace
