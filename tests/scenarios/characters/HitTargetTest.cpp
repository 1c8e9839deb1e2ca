#include "game/match3/characters/Character.h"
#include "game/match3/characters/actions/character/MatchesListenerAction.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "scenarios/specials/SpecialsTest.h"

namespace quillmoor {
namespace {

enum class Source { FiveAlongIt, BombBesideIt, CrystalBomb };

/// content/levels/tests/hit-target.level: a toad over 3,3 to 4,4 that wants three hits.
class HitTargetTest : public SpecialsTest, public testing::WithParamInterface<Source> {
 protected:
  void SetUp() override {
    SpecialsTest::SetUp();
    Start("hit-target");
    ASSERT_TRUE(Game().StepUntil(
        [&] {
          listener = FindComponent<MatchesListenerAction>();
          return listener && listener->CanReceiveHits();
        },
        20));
    Level().WaitForStableBoard();
    // Nothing matches, and no piece is yellow, which the goal asks for.
    constexpr int kColours[] = {1, 2, 6, 7};  // Red, green, pink and blue.
    for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard()) {
      if (tile.Is<CharacterAuxiliarTile>() || tile->tileType != Kind::NORMAL) continue;
      const Cell at = tile->BoardPiece()->BoardPosition;
      tile->tileColor = kColours[(at.row + 2 * at.col) % 4];
    }
  }

  Ref<MatchesListenerAction> listener;
};

// Each source counts one hit, however many of the toad's cells it reaches. What falls in after it
// may match beside the toad and count again, so the count is read soon after the first hit.
TEST_P(HitTargetTest, EachSourceCountsOneHit) {
  constexpr int kOrange = 5;  // Not in play here.
  switch (GetParam()) {
    case Source::FiveAlongIt:  // Row 2, over both of the toad's top cells, by a real swap.
      for (const Cell cell : {Cell{2, 1}, Cell{2, 2}, Cell{1, 3}, Cell{2, 4}, Cell{2, 5}})
        TileAt(cell)->tileColor = kOrange;
      Level().Swap({1, 3}, {2, 3});
      break;
    case Source::BombBesideIt:  // It takes two of the toad's cells too; its blast counts once.
      Place({5, 3}, Kind::BOMB);
      Level().DoubleTap({5, 3});
      break;
    case Source::CrystalBomb:  // It picks its own target: with no yellow on the board, the toad.
      Place({0, 0}, Kind::CRYSTALBOMB);
      Level().DoubleTap({0, 0});
      break;
  }
  ASSERT_TRUE(Game().StepUntil([&] { return listener->currentMatches > 0; }, 5));
  Game().StepSeconds(0.6);
  EXPECT_EQ(listener->currentMatches, 1);
  EXPECT_TRUE(listener->CanReceiveHits());
}

INSTANTIATE_TEST_SUITE_P(Sources, HitTargetTest,
                         testing::Values(Source::FiveAlongIt, Source::BombBesideIt,
                                         Source::CrystalBomb));

}  // namespace
}  // namespace quillmoor
