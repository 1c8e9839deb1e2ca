/*
 * Plays match-3 levels with a chosen character or set of boosts, and checks how the power-up meter
 * fills, fires, waits and resets. Most cases run StartAs, Fill and WaitForPowerUp in that order,
 * then count the trigger tiles left on the board. The choice of character and boosts travels
 * through the BlackBoard singleton, written after the level is launched and before the wait for a
 * stable board. The two ice pick cases use the base fixture's Start instead and arm the boost by
 * hand.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/obstacles/coverers/BoardCoverer.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/specials/character/InGameCharacterAnimator.h"
#include "game/match3/specials/powerups/buttons/CharacterPowerUp.h"
#include "game/match3/specials/powerups/effects/BoostPowerUpEffect.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "scenarios/specials/SpecialsTest.h"

namespace quillmoor {
namespace {

class PowerUpsTest : public SpecialsTest {
 protected:
  // Launches the game only if it is not running yet, so a test can call this again to go from one
  // level straight into the next.
  void StartAs(std::string name, int charge, std::string_view level = "power-meter") {
    if (!IsLaunched()) Launch();
    Level().Launch(level);
    BlackBoard::Instance()->selectedLevelCharacterInfo =
        MakeShared<LevelCharacterInfo>(name, name, charge);
    Level().WaitForStableBoard();
  }

  // Both lookups are made afresh on each call. A test may start a second level, and there the
  // button can be gone.
  static Ref<CharacterSystem> System() { return CharacterSystem::Current(); }
  static Ref<CharacterPowerUp> Button() { return FindComponent<CharacterPowerUp>(); }

  // Charges exactly what is missing: with 7 of 20 held it adds 13. The colour is the character's
  // own, raised to 1 when SpecificPieceColor is zero or less. SpawnChargeEffect must follow, as a
  // charge alone stays pending.
  static void Fill() {
    const int color = std::max(System()->selectedCharacter->SpecificPieceColor, 1);
    System()->ChargePowerUpMeter(System()->fillRequirement() - System()->currentFillAmount(), color,
                                 0);
    System()->SpawnChargeEffect();
  }

  // Waits in two stages. Without the first, the second condition would already hold before the
  // power-up had begun. A failed ASSERT leaves only this helper, and the calling test carries on.
  void WaitForPowerUp() {
    ASSERT_TRUE(Game().StepUntil([] { return System()->isPowerUpActive; }, 5));
    ASSERT_TRUE(
        Game().StepUntil([] { return !System()->isPowerUpActive && !Button()->isSelected(); }, 15));
    Level().WaitForStableBoard();
  }

  static int CountPowerPieces() {
    return std::ranges::count_if(Manager()->gameBoard()->GetAllTilesInBoard(),
                                 [](auto tile) { return tile->isTrigger; });
  }
};

TEST_F(PowerUpsTest, ACheeringCharacterHoldsOtherAnimationsOffUntilItsCheerEnds) {
  StartAs("Pip", 0);
  const Ref<InGameCharacterAnimator> character = System()->characterAnimator;
  ASSERT_TRUE(character);
  const Ref<Animator> animator = character->GetComponent<Animator>();
  ASSERT_TRUE(animator);
  animator->SetTrigger("Cheer");
  // A moment for the animator to act on the trigger, since the lock is not expected at once.
  Game().StepSeconds(0.2);
  EXPECT_TRUE(character->isAnimationLocked);
  ASSERT_TRUE(Game().StepUntil([&] { return !character->isAnimationLocked; }, 3));
  EXPECT_FALSE(animator->GetCurrentStateInfo().IsName("Cheer"));
}

TEST_F(PowerUpsTest, AFullMeterFiresByItselfAndThenAsksForMore) {
  StartAs("Fennel", 20);
  // The requirement starts at 20, grows by 2 with each run and stays at 26 once there. The sweep
  // removes the two pieces of the previous run, which would otherwise add to the count.
  for (const int next : {22, 24, 26, 26}) {
    SweepPowerPieces();
    Fill();
    WaitForPowerUp();
    EXPECT_EQ(System()->fillRequirement(), next);
    EXPECT_EQ(CountPowerPieces(), 2);
  }
}

TEST_F(PowerUpsTest, TheMeterGlowsInTwoStagesAsItFills) {
  StartAs("Pip", 20);
  const auto stirring = Button()->transform->Find("Stirring")->sceneObject;
  const auto brimming = Button()->transform->Find("Brimming")->sceneObject;
  const int color = std::max(System()->selectedCharacter->SpecificPieceColor, 1);
  // The meter's share after each charge, and the stage of glow it shows.
  const std::tuple<int, bool, bool> steps[] = {
      {7, false, false}, {1, true, false}, {5, true, false}, {1, false, true}, {6, false, true}};
  // The amounts add up to 7, 8, 13, 14 and 20 of the 20 needed. So the first glow begins above 35%
  // and by 40%, and the second replaces it above 65% and by 70%.
  for (const auto& [amount, stirs, brims] : steps) {
    System()->ChargePowerUpMeter(amount, color, 0);
    System()->SpawnChargeEffect();
    Game().StepSeconds(1.5);
    SCOPED_TRACE(System()->currentFillAmount());
    EXPECT_EQ(stirring->ActiveSelf(), stirs);
    EXPECT_EQ(brimming->ActiveSelf(), brims);
  }
}

TEST_F(PowerUpsTest, AFullMeterWaitingForTargetsFiresWhenTheLevelWaitsOnIt) {
  // More runs than any board has targets for, one a frame.
  const auto fennel = Assets::Get<CharacterConfigData>("Character_Fennel");
  // The character asset is shared, so its settings must go back however the test ends, a failed
  // ASSERT included. Each exchange stores the old value while writing the new one. The character
  // member has to stay first, because the two initializers after it read through it.
  struct Restore {
    Loaded<CharacterConfigData> character;
    int runs = std::exchange(character->effectExecutingTimes, 200);
    float delay = std::exchange(character->effectExecutingDelay, 0.f);
    ~Restore() {
      character->effectExecutingTimes = runs;
      character->effectExecutingDelay = delay;
    }
  } restore{fennel};
  StartAs("Fennel", 20);
  // With one move left, the best move made below is the last, and the level then has to wait for
  // the full meter before it can judge the loss.
  Manager()->LoseCondition()->SetNumberOfUnitsUntilLoseCondition(1);
  bool lost = false;
  Manager()->LoseCondition()->OnLoseChecked.Add(Manager(), [&] { lost = true; });
  Fill();
  Game().StepSeconds(3);
  EXPECT_FALSE(System()->isPowerUpActive) << "While the player can still move, it waits";

  Level().MakeBestMove();
  ASSERT_TRUE(Game().StepUntil([] { return System()->isPowerUpActive; }, 10));
  ASSERT_TRUE(
      Game().StepUntil([] { return !System()->isPowerUpActive && !Button()->isSelected(); }, 20));
  // The loss check must still arrive after the power-up has run out of targets, or the level would
  // hang.
  EXPECT_TRUE(Game().StepUntil([&] { return lost; }, 30));
}

TEST_F(PowerUpsTest, ThrownPowerUpsMakeTheirPiecesAndTheBoostAddsOne) {
  StartAs("Odile", 20);
  Fill();
  WaitForPowerUp();
  EXPECT_EQ(CountPowerPieces(), 3);

  Level().Launch("power-meter");
  BlackBoard::Instance()->selectedLevelCharacterInfo =
      MakeShared<LevelCharacterInfo>("Bram", "", 20);
  // StartAs cannot be used here, because it waits for the board itself and the boosts must be set
  // before that wait.
  BlackBoard::Instance()->selectedBoosts = {
      Assets::Get<InGameBoostConfig>("InGameBoost_CharacterPowerUp")};
  Level().WaitForStableBoard();
  Fill();
  WaitForPowerUp();
  EXPECT_EQ(CountPowerPieces(), 3);
}

TEST_F(PowerUpsTest, PreLevelBoostsLandOnDistinctPlainTilesInsideTheZone) {
  Launch();
  Level().Launch("boost-zone");
  BlackBoard::Instance()->selectedBoosts = {
      Assets::Get<InGameBoostConfig>("InGameBoost_BombAndLineClear"),
      Assets::Get<InGameBoostConfig>("InGameBoost_Rainbow"),
      Assets::Get<InGameBoostConfig>("InGameBoost_DoubleButterfly")};
  Level().WaitForStableBoard();
  // A set folds two pieces on one cell into one entry, so finding five cells proves that the
  // pieces do not share any.
  std::set<Cell> cells;
  for (const auto& tile : Manager()->gameBoard()->GetAllTilesInBoard()) {
    if (tile->isTrigger) cells.insert(tile->BoardPiece()->BoardPosition);
  }
  // These cells span rows 2 to 3 and columns 2 to 4 without 3,3, so a piece landing there fails
  // the test too.
  const std::set<Cell> plainZone{{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 4}};
  EXPECT_EQ(cells, plainZone) << "Five pieces, one on each plain cell of the zone";
}

TEST_F(PowerUpsTest, APressedPowerUpNeedsAFullMeterLaunchesOnceAndCompletes) {
  StartAs("Pip", 20);
  Button()->PressPowerUpButton();
  Game().StepSeconds(1);
  EXPECT_FALSE(System()->isPowerUpActive);

  Fill();
  // Unlike Fennel's, this full meter does not fire by itself. It takes the press, and then a tap
  // to choose the tile.
  Game().StepSeconds(2);
  EXPECT_FALSE(System()->isPowerUpActive);
  Button()->PressPowerUpButton();
  Game().StepSeconds(1);
  Level().Tap({4, 4});
  WaitForPowerUp();
  EXPECT_EQ(TileAt({4, 4})->tileType, Kind::COLORBOMB);
  // One launch raises the requirement from 20 to 22. Fennel's case shows that a second would have
  // taken it to 24.
  EXPECT_EQ(System()->fillRequirement(), 22);
}

TEST_F(PowerUpsTest, EachOfPipsToolsChangesTheBoardAndCompletes) {
  for (const std::string tool : {"Saw", "CrossSaw", "Blaster", "Diamond", "Frost", "Rainbow",
                                 "Bomb", "Gifts", "Scatter", "Harvest", "Columns"}) {
    SCOPED_TRACE(tool);
    StartAs("Pip" + tool, 20);
    Fill();
    Game().StepSeconds(2);
    // Taken after the meter is full and before the press, so that a difference comes from the tool
    // and not from filling.
    const TileList before = Manager()->gameBoard()->GetAllTilesInBoard();
    Button()->PressPowerUpButton();
    Game().StepSeconds(1);
    if (!System()->selectedCharacter->isPowerupInstant) Level().Tap({4, 4});
    Game().StepSeconds(1);
    // Waits only for the end. An instant tool may have started and finished during the seconds
    // stepped above, and WaitForPowerUp would then miss its active phase.
    ASSERT_TRUE(
        Game().StepUntil([] { return !System()->isPowerUpActive && !Button()->isSelected(); }, 15));
    Level().WaitForStableBoard();
    EXPECT_NE(Manager()->gameBoard()->GetAllTilesInBoard(), before);
  }
}

TEST_F(PowerUpsTest, ALevelStartsAfreshWhateverTheLastOneLeft) {
  StartAs("Fennel", 20);
  Fill();
  ASSERT_TRUE(Game().StepUntil([] { return System()->isPowerUpActive; }, 5));
  // Left pending on purpose, with no SpawnChargeEffect, while a power-up is still running. Neither
  // may reach the next level.
  System()->ChargePowerUpMeter(5, kRed, 0);

  // No character goes by this name, and the one expected is Fennel with the full charge from its
  // own configuration, not the 0 passed here.
  StartAs("Nobody", 0);
  EXPECT_EQ(System()->selectedCharacter->characterName, "Fennel");
  EXPECT_EQ(System()->fillRequirement(), System()->selectedCharacter->chargeFullAmount);
  EXPECT_FALSE(System()->isPowerUpActive);
  // Would bring in the 5 left over from the level before, if they had survived the change.
  System()->SpawnChargeEffect();
  EXPECT_EQ(System()->currentFillAmount(), 0);

  StartAs("Fennel", 20, "power-yard");
  EXPECT_FALSE(Button());
  EXPECT_FALSE(System()->WillTileColorChargePowerUpMeter(kRed, 0));
}

TEST_F(PowerUpsTest, AnArmedIcePickWaitsForAValidTile) {
  Start();
  const auto spared = TileAt({2, 2}), target = TileAt({4, 4});
  // Must be set before the valid targets are gathered below, as the pick is armed with that list.
  spared->canBeHitByInGameBoosts = false;
  const auto pick = Instantiate(Assets::Get<BoostPowerUpEffect>("BoostAction_IcePick"));
  int completions = 0;
  pick->OnActionComplete.AddOwnerless([&] { ++completions; });
  pick->ActivateBoost(Targeting()->GetValidBoostTargets("IcePick", false));

  Level().Tap({2, 2});
  Game().StepSeconds(1);
  EXPECT_TRUE(effects.empty());
  Level().Tap({4, 4});
  Game().StepSeconds(4);
  // A Ref turns false once its object is destroyed, so these two lines say which tile was hit.
  EXPECT_TRUE(spared);
  EXPECT_FALSE(target);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace quillmoor

namespace quillmoor {
namespace {

TEST_F(PowerUpsTest, AnIcePickDealsACoverUpToItsBoostHitsATenthOfASecondApart) {
  Start("sleds");
  // The sled over 0,0 has three hits to go, but takes two from a boost; the one over 3,5 has one.
  for (const auto& [cell, hits] : {std::pair<Cell, int>{{0, 0}, 2}, {{3, 5}, 1}}) {
    SCOPED_TRACE(fmt::format("{},{}", cell.row, cell.col));
    const auto cover = TileAt(cell).As<AuxiliarTile>()->boardCoverer;
    ASSERT_TRUE(cover);
    const auto pick = Instantiate(Assets::Get<BoostPowerUpEffect>("BoostAction_IcePick"));
    pick->ActivateBoost(Targeting()->GetValidBoostTargets("IcePick", false));
    Level().Tap(cell);
    std::vector<float> hitAt;
    // Steps one frame at a time for 180 frames and notes the time of each hit lost. Two hits in
    // one frame get the same time and fail the spacing check. The cover must outlive its last hit
    // by a frame to have it counted, since a destroyed cover ends the loop unread.
    for (int frame = 0, left = cover->HitsRemaining(); frame < 180; ++frame) {
      Game().Step(1);
      if (!cover) break;
      for (; left > cover->HitsRemaining(); --left) hitAt.push_back(Time::Now());
    }
    ASSERT_EQ(std::ssize(hitAt), hits);
    // Compares neighbours only, so the cover with a single hit has nothing to check here.
    for (std::size_t hit = 1; hit < hitAt.size(); ++hit) {
      EXPECT_NEAR(hitAt[hit] - hitAt[hit - 1], 0.1, 0.02);
    }
    Level().WaitForStableBoard();
  }
}

}  // namespace
}  // namespace quillmoor
