/*
 * Puts power pieces on fixed cells of a running board, sets them off, and checks the effects, the
 * moves spent and the tiles that go. SpecialsTest supplies Start, Place, SweepPowerPieces and the
 * `effects` list that the firing tests read. References to tiles turn false once the tile is
 * destroyed, so the tests hold on to them from before the blast and look again afterwards. The
 * later tests mostly ask for targets directly, and there the order matters, because a target once
 * given can be claimed.
 */
#include "engine/reflect/Type.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/specials/crystal/CrystalBombStrategies.h"
#include "game/match3/specials/crystal/CrystalBombTile.h"
#include "game/match3/specials/crystal/ManualTargetForMagnet.h"
#include "game/match3/specials/pieces/BombTile.h"
#include "game/match3/specials/pieces/ColorBombTile.h"
#include "scenarios/specials/SpecialsTest.h"

namespace quillmoor {
namespace {

// Row first, then column: two neighbours in row 4, so that swapping them is a legal step.
constexpr BoardCoord kLeft{4, 4}, kRight{4, 5};

TEST_F(SpecialsTest, EachPieceFiresBySwapByDoubleTapAndWhenHit) {
  const std::pair<int, std::string> pieces[] = {
      {Kind::BOMB, "ZRDestroyEffect_Bomb"},
      {Kind::COLORBOMB, "ZRDestroyEffect_BasicColorBomb"},
      {Kind::DIRECTIONAL_HOR, "NivoraDirectionalDestroyEffect"},
      {Kind::DIRECTIONAL_VER, "NivoraDirectionalDestroyEffect"},
      {Kind::CRYSTALBOMB, "ZRDestroyEffect_CrystalBomb"},
      {31, "ZRDestroyEffect_3x3Clear"}};
  Start();
  for (const auto& [kind, effect] : pieces) {
    for (const std::string_view way : {"swap", "tap", "hit"}) {
      SCOPED_TRACE(fmt::format("kind {} by {}", kind, way));
      // Each of the 18 cases starts by clearing away power pieces, since one left from the case
      // before could fire as well.
      SweepPowerPieces();
      const auto piece = Place(kLeft, kind);
      const int moves = MovesLeft();
      if (way == "swap") Level().Swap(kLeft, kRight);
      if (way == "tap") Level().DoubleTap(kLeft);
      // Destroying the piece directly stands for a hit by something else. It is no move by the
      // player, so the counter must stay where it was, while a swap or a double tap costs one.
      if (way == "hit") piece->Destroy();
      Game().StepSeconds(0.5);
      Level().WaitForStableBoard();
      ASSERT_FALSE(effects.empty());
      // The first effect must be the piece's own. Tiles that fall afterwards may set off more, so
      // the rest of the list is not checked.
      EXPECT_EQ(effects.front(), effect);
      EXPECT_FALSE(piece);
      EXPECT_EQ(MovesLeft(), moves - (way == "hit" ? 0 : 1));
    }
  }
}

// Their looks are built as the first piece of each kind is made, not with the board.
TEST_F(SpecialsTest, EachPieceShowsItsOwnLook) {
  const std::pair<int, std::string> looks[] = {{Kind::BOMB, "PowerPieceLook_Bomb"},
                                               {Kind::COLORBOMB, "PowerPieceLook_ColorBomb"},
                                               {Kind::DIRECTIONAL_HOR, "PowerPieceLook_Row"},
                                               {Kind::DIRECTIONAL_VER, "PowerPieceLook_Column"},
                                               {Kind::CRYSTALBOMB, "PowerPieceLook_Butterfly"},
                                               {Kind::TIMEBOMB, "PowerPieceLook_TimeBomb"},
                                               {31, "PowerPieceLook_SmallBomb"},
                                               {32, "AddMovesLook"}};
  Start();
  // With the cells outside and the kinds inside, each kind is made twice: the first round builds
  // its look, the second checks a piece made when the look already exists.
  for (const BoardCoord cell : {kLeft, kRight}) {
    for (const auto& [kind, look] : looks) {
      SCOPED_TRACE(fmt::format("kind {}", kind));
      const auto piece = Place(cell, kind);
      const auto shown = piece->tileGraphicController->tileRendererObject;
      ASSERT_TRUE(shown);
      EXPECT_EQ(shown->Name(), look);
      EXPECT_TRUE(shown->ActiveInHierarchy());
    }
  }
}

TEST_F(SpecialsTest, APieceThatIsHitAsItFallsStillFires) {
  Start();
  for (const int kind : {int(Kind::BOMB), int(Kind::COLORBOMB), int(Kind::DIRECTIONAL_HOR),
                         int(Kind::DIRECTIONAL_VER), int(Kind::CRYSTALBOMB), 31}) {
    SCOPED_TRACE(fmt::format("kind {}", kind));
    SweepPowerPieces();
    const auto piece = Place(kLeft, kind);
    // Rows count downwards, so this takes away the three tiles below the piece in row 4 and makes
    // it fall.
    for (const int row : {5, 6, 7}) TileAt({row, kLeft.col})->Destroy();
    ASSERT_TRUE(Game().StepUntil([&] { return piece->IsMoving(); }, 5));
    // Struck between two cells, the piece must still fire and leave nothing wrong in the board's
    // records.
    piece->Destroy();
    Game().StepSeconds(0.5);
    Level().WaitForStableBoard();
    EXPECT_FALSE(effects.empty());
    EXPECT_FALSE(piece);
    EXPECT_THAT(apps::BoardInspector::FindFaults(), testing::IsEmpty());
  }
}

TEST_F(SpecialsTest, EachPairLaunchesOneCombinedEffectFromEitherSide) {
  const std::tuple<int, int, std::string> pairs[] = {
      {Kind::BOMB, Kind::BOMB, "BombBomb"},
      {Kind::COLORBOMB, Kind::BOMB, "ColorBombBomb"},
      {Kind::COLORBOMB, Kind::COLORBOMB, "ColorBombColorBomb"},
      {Kind::COLORBOMB, Kind::CRYSTALBOMB, "ColorBombCrystalBomb"},
      {Kind::COLORBOMB, Kind::DIRECTIONAL_VER, "ColorBombDirectional"},
      {Kind::CRYSTALBOMB, Kind::BOMB, "CrystalBombBomb"},
      {Kind::CRYSTALBOMB, Kind::CRYSTALBOMB, "CrystalBombCrystalBomb"},
      {Kind::CRYSTALBOMB, Kind::DIRECTIONAL_HOR, "CrystalBombDirectional"},
      {Kind::DIRECTIONAL_HOR, Kind::BOMB, "CrossTripleDirectional"},
      {Kind::DIRECTIONAL_HOR, Kind::DIRECTIONAL_VER, "CrossDirectional"}};
  Start();
  for (const auto& [first, second, name] : pairs) {
    for (const bool fromLeft : {true, false}) {
      SCOPED_TRACE(name + (fromLeft ? " from the left" : " from the right"));
      SweepPowerPieces();
      const auto left = Place(kLeft, first);
      const auto right = Place(kRight, second);
      const int moves = MovesLeft();
      // The pieces stay on the same sides and the swap merely starts from the other one, so the
      // effect may not depend on which piece was moved.
      fromLeft ? Swap(kLeft, kRight) : Swap(kRight, kLeft);
      ASSERT_FALSE(effects.empty());
      EXPECT_EQ(effects.front(), "ZRDestroyEffect_" + name);
      // A count of one shows that the pair fires together, not once for each of the two pieces.
      EXPECT_EQ(std::ranges::count(effects, effects.front()), 1);
      EXPECT_FALSE(left || right);
      EXPECT_EQ(MovesLeft(), moves - 1);
    }
  }
}

TEST_F(SpecialsTest, AColourBombTakesItsPartnersColourElseTheCommonest) {
  Start();
  const auto hit = Place(kLeft, Kind::COLORBOMB).As<ColorBombTile>();
  // Collected before the blast, because afterwards the board can no longer say which tiles were
  // red. The hit bomb has no partner, so it falls back on the commonest colour, red on this board.
  TileList doomed = Manager()->gameBoard()->GetAllTilesOfColorInBoard(kRed);
  hit->Destroy();
  EXPECT_EQ(hit->destroyColor, kRed);
  Game().StepSeconds(0.5);
  Level().WaitForStableBoard();
  for (const auto& tile : doomed) EXPECT_FALSE(tile);

  SweepPowerPieces();
  Place(kLeft, Kind::COLORBOMB);
  // The neighbour's colour is read before the swap, while that tile still stands at kRight.
  doomed = Manager()->gameBoard()->GetAllTilesOfColorInBoard(TileAt(kRight)->tileColor);
  Swap(kLeft, kRight);
  for (const auto& tile : doomed) EXPECT_FALSE(tile);
}

TEST_F(SpecialsTest, ATimeBombHoldsTheBoardUntilItGoesOff) {
  Start();
  constexpr BoardCoord kBottom{8, 6};
  // With this flag the bomb leaves a time bomb in its own cell when it goes off, and the test then
  // picks that up from the same cell.
  Place(kBottom, Kind::BOMB).As<BombTile>()->spawnTimeBomb = true;
  Level().DoubleTap(kBottom);
  ASSERT_TRUE(Game().StepUntil([&] { return TileAt(kBottom).Is<TimeBombTile>(); }, 5));
  const auto timeBomb = TileAt(kBottom);
  const float placedAt = Time::Now();
  // Ends on whichever comes first, the explosion or a stable board. Had the board settled while
  // the bomb was still ticking, the next check would fail.
  Game().StepUntil([&] { return timeBomb->isDestroying || Manager()->logic->IsBoardStable(); }, 5);
  EXPECT_TRUE(timeBomb->isDestroying);
  // Counted from the step in which the time bomb was first seen, so anything from 3.04 to 3.16
  // passes.
  EXPECT_NEAR(Time::Now() - placedAt, 3.1, 0.06);
  Level().WaitForStableBoard();
}

TEST_F(SpecialsTest, ACrystalBombSeeksAMagnetThenTheGoalAndNeverTheSameTileTwice) {
  Start();
  const auto crystal = Place(kLeft, Kind::CRYSTALBOMB).As<CrystalBombTile>();
  const auto magnet = TileAt({1, 0});
  // Red is the goal colour here. A red magnet could be picked as a goal tile, and the test would
  // not show that the magnet came first.
  ASSERT_NE(magnet->tileColor, kRed);
  magnet->AddComponent<ManualTargetForMagnet>()->LoadOwnerTile();
  EXPECT_EQ(crystal->GetBestTarget().tile, magnet);
  // Pieces passed in are left out of the search, so with the magnet excluded the goal colour is
  // next.
  EXPECT_EQ(crystal->GetBestTarget({magnet->BoardPiece()}).tile->tileColor, kRed);

  // The magnet must go first, or it would be among the five targets and fail the colour check.
  magnet->GetComponent<ManualTargetForMagnet>()->DestroyManualTargetForMagnet();
  std::set<Ref<AbstractTile>> chosen;
  for (const AISearchTarget& target : crystal->GetBestTargets(5)) {
    EXPECT_EQ(target.tile->tileColor, kRed);
    chosen.insert(target.tile);
  }
  // A set drops repeats, so five entries mean five different tiles.
  EXPECT_EQ(chosen.size(), 5u);
}

TEST_F(SpecialsTest, AButterflySwappedWithALineFiresTheLineFromItsTarget) {
  Start();
  Place(kLeft, Kind::CRYSTALBOMB);
  Place(kRight, Kind::DIRECTIONAL_HOR);
  const auto magnet = TileAt({1, 0});
  magnet->AddComponent<ManualTargetForMagnet>()->LoadOwnerTile();
  // What stands in the magnet's row when the line sets out from there, away from the columns that
  // fall after the blast at the butterfly's own cell.
  TileList row;
  const auto listener =
      DestroyEffect::OnDestroyEffectCreated.AddOwnerless([&](Ref<DestroyEffect> effect) {
        // Other effects are created in the same swap, so the row is noted only when the line
        // itself sets out. It is the moment of creation that counts, before the line has cleared
        // anything.
        if (!effect->Name().starts_with("NivoraDirectionalDestroyEffect")) return;
        for (int col = 0; col < Manager()->gameBoard()->numColumns; ++col) {
          // Leaves out columns 3 to 5, around the butterfly's own cell. On nine columns that keeps
          // 0, 1, 2 and 6, 7, 8.
          if (col < kLeft.col - 1 || col > kRight.col) row.push_back(TileAt({1, col}));
        }
      });
  Swap(kLeft, kRight);
  // A tile already being destroyed counts as gone, even if its object is still there.
  const auto gone = [](const Ref<AbstractTile>& tile) { return !tile || tile->isDestroying; };
  EXPECT_TRUE(Game().StepUntil(
      [&] { return gone(magnet) && !row.empty() && std::ranges::all_of(row, gone); }, 8));
  // Removed before the board settles: the listener writes into the local `row`, and a line fired
  // by a later cascade would add to it.
  DestroyEffect::OnDestroyEffectCreated.Remove(listener);
  // Six tiles also mean that one line set out, since a second would have added six more.
  EXPECT_EQ(row.size(), 6u);
  Level().WaitForStableBoard();
}

TEST_F(SpecialsTest, ACrystalBombPrefersABlockerGoalToAColourGoal) {
  Start("crystal-goals");
  const auto crystal = Place({6, 0}, Kind::CRYSTALBOMB).As<CrystalBombTile>();
  const auto crate = TileAt({3, 3});
  ASSERT_TRUE(crate.Is<BlockerTile>());
  EXPECT_EQ(crystal->GetBestTarget().tile, crate);
  // With the crate excluded the search falls back on the colour goal, so both goals are open and
  // the blocker is simply ranked higher.
  EXPECT_EQ(crystal->GetBestTarget({crate->BoardPiece()}).tile->tileColor, kRed);
}

TEST_F(SpecialsTest, TheStrategyOfACollectGoalListsItsTiles) {
  Start();
  const auto crystal = Place(kLeft, Kind::CRYSTALBOMB).As<CrystalBombTile>();
  ValueList conditions;
  std::vector<std::string> actions;
  // Fills two lists side by side: the condition at an index belongs to the action at the same
  // index.
  crystal->GetActionFromWinCondition(conditions, actions);
  ASSERT_EQ(actions, std::vector<std::string>{"CrystalActionWinCollectTiles"});
  CandidateLists lists;
  // The action is a type name, from which reflection creates the strategy, so renaming the class
  // without the text would break this step.
  CreateByName<AbstractActionForCrystalBomb>(actions[0])
      ->GetGoalTargets(conditions[0], crystal, lists);
  EXPECT_EQ(lists.at(0).size(), Manager()->gameBoard()->GetAllTilesOfColorInBoard(kRed).size());
}

TEST_F(SpecialsTest, PowerUpsSpareGoalTilesAndHonourTheOptions) {
  Start();
  const auto bomb = Place(kLeft, Kind::BOMB);
  // The bomb is the one power piece placed here, so a neighbour of a power piece has to be a
  // neighbour of this bomb.
  const auto beside = Targeting()->GetTriggerTilesNeighborTarget().GetPiece();
  EXPECT_TRUE(beside->IsAdjacentTo(bomb->BoardPiece()));
  // Asked twenty times, because a single pick that happens to miss red would prove little.
  for (int pick = 0; pick < 20; ++pick) {
    EXPECT_NE(Targeting()->GetStandardPowerUpTarget().tile->tileColor, kRed);
  }
  const AISearchResult all(Manager()->gameBoard()->GetAllTilesInBoard());
  const AISearchData powerPiecesOnly{.familiesPriorities = {"Trigger"}};
  // The search is given the whole board, yet the family list narrows it to the bomb. Getting the
  // bomb also claims it, so the same question asked again below finds nothing.
  EXPECT_EQ(Targeting()->GetTargetFromResult(all, powerPiecesOnly).tile, bomb);
  EXPECT_FALSE(Targeting()->GetTargetFromResult(all, powerPiecesOnly)) << "It is claimed now";
}

}  // namespace
}  // namespace quillmoor
