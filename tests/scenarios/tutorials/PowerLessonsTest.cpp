/*
 * Plays the board lessons through their real levels and checks which cells the scrim opens, which
 * pieces can be moved, where the pointers stand and when a lesson is recorded. A lesson test that
 * needs earlier progress wins the levels before its own, starts the level, and then alternates
 * between waiting for the owl's text and making the move it asks for. Reads of the board after a
 * move wait until it is stable, since a cascade is still changing the pieces. A second fixture
 * drives the tutorial board controller directly, to test its set-up and its locks in situations
 * that leave it little room.
 */
#include "apps/shared/Onlooker.h"
#include "engine/loop/Time.h"
#include "game/debug/autoplayer/AutoPlayer.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/matching/MatchesFinder.h"
#include "game/match3/matching/spawning/ProbabilisticSpawnController.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/match3/tiles/TriggerTile.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/tutorials/board/TutorialBoardController.h"
#include "game/tutorials/pointers/TutorialArrowController.h"
#include "game/tutorials/pointers/TutorialHandController.h"
#include "game/ui/hud/boosts/BoostSelector.h"
#include "game/ui/hud/boosts/BoostUI.h"
#include "game/ui/scrim/ScrimCanvas.h"
#include "scenarios/services/Heard.h"
#include "scenarios/tutorials/TutorialsTest.h"

namespace quillmoor {
namespace {

using Type = TutorialTrigger::TriggerType;

/// The lessons of the board met after the first levels, played through their real levels.
class PowerLessonsTest : public TutorialsTest {
 protected:
  // Can be null when there is no canvas, which is why OpenCells tests it before asking about a
  // cell.
  static Ref<ScrimCanvas> Canvas() { return GameManager::Instance()->scrimSystem->scrimCanvas(); }
  /// The cells cut open in the scrim, row by row.
  static std::vector<Cell> OpenCells() {
    // A cell is listed when the canvas reports it through IsTileCurrentlyScrimmed. The scan goes
    // by row and then by column, so expected lists must be written in that order. With no canvas
    // the list is empty.
    std::vector<Cell> cells;
    const auto board = Manager()->gameBoard();
    for (int row = 0; row < board->numRows; ++row)
      for (int col = 0; col < board->numColumns; ++col)
        if (Canvas() && Canvas()->IsTileCurrentlyScrimmed({row, col})) cells.push_back({row, col});
    return cells;
  }
  /// Best moves until the first fence breaks and the owl praises it, then on past the praise.
  void BreakAFenceAndHearThePraise() {
    // The loop stops at 20 moves, so a fence that never breaks fails at the wait below instead of
    // hanging. After each move it steps until the praise shows or the board awaits a move, for at
    // most 10 seconds; stopping on the praise keeps another move from being made under it.
    const std::string praise = Localized("tutorial_walls_done");
    for (int move = 0; move < 20 && !Onlooker::Reads(praise); ++move) {
      Level().MakeBestMove();
      Game().StepUntil([&] { return Onlooker::Reads(praise) || AutoPlayer::IsLevelAwaitingMove(); },
                       10);
    }
    WaitForTutorialText("tutorial_walls_done");
    Player().Tap("Continue");
    Game().StepSeconds(1);
    // The praise is not the end of the lesson: the tutorial must still be running and unrecorded,
    // because only a won level completes it. An assertion that fails here leaves this helper, not
    // the calling test.
    ASSERT_TRUE(Loader()->isRunningTutorial()) << "it waits for the end of the level";
    EXPECT_FALSE(Saved()->HasExecutedTrigger("garden-fences", Type::LevelId));
  }
  /// The levels before it are won, as a player who reaches it has done.
  void WinTheLevelsBefore(int number) {
    const auto card = Service::Get<MemoryCard>();
    card->planetProgression->AddProgression("Primary", "levelNodes");
    // The number counts from one and the indices from zero: for level 14 this wins indices 0 to
    // 12, which are levels 1 to 13. For level 1 it wins none.
    for (int level = 0; level < number - 1; ++level)
      card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", level, 3, 100);
  }
};

TEST_F(PowerLessonsTest, TheFireworkNightTeachesASpecialSwapATapAndACombinationInTurn) {
  Boot();
  WinTheLevelsBefore(14);
  StartLevel("firework-night");
  WaitForTutorialText("tutorial_special_swap");
  // The first lesson swaps this colour bomb with the piece above it, so the test stops here if the
  // level has not laid it there.
  ASSERT_EQ(TileAt({6, 4})->tileType, TileTypeAsset::COLORBOMB);
  EXPECT_TRUE(TileAt({5, 4})->IsUserMoveable());
  EXPECT_FALSE(TileAt({0, 0})->IsUserMoveable());
  EXPECT_FALSE(TileAt({4, 2})->IsUserMoveable()) << "the line clear waits for its own lesson";
  // The rows are compared before and after the refused drag, so any piece that moved or matched
  // would show up.
  const auto before = Rows();
  Level().Swap({4, 2}, {5, 2});
  Game().StepSeconds(1);
  EXPECT_EQ(Rows(), before) << "another power piece refuses the drag";

  Swap({5, 4}, {6, 4});
  WaitForTutorialText("tutorial_single_tap");
  // The swap sets off a cascade, and the open cells and the piece types are settled only once it
  // is over.
  Level().WaitForStableBoard();
  EXPECT_EQ(OpenCells(), (std::vector<Cell>{{4, 6}}));
  ASSERT_TRUE(TileAt({4, 6}));
  EXPECT_EQ(TileAt({4, 6})->tileType, TileTypeAsset::DIRECTIONAL_VER);
  // The lock stops drags while the double tap below still fires the piece, so the player can do
  // nothing with it except what the lesson asks.
  EXPECT_FALSE(TileAt({4, 6})->IsUserMoveable()) << "it is only to be tapped";

  DoubleTap({4, 6});
  WaitForTutorialText("tutorial_combination");
  Level().WaitForStableBoard();
  Game().StepSeconds(0.3);
  // Both pieces of the combination must have outlived the first two lessons, or the last swap
  // would have nothing to combine.
  EXPECT_EQ(TileAt({4, 2})->tileType, TileTypeAsset::DIRECTIONAL_HOR);
  EXPECT_EQ(TileAt({5, 2})->tileType, TileTypeAsset::BOMB);
  EXPECT_EQ(OpenCells(), (std::vector<Cell>{{4, 2}, {5, 2}}));
  Swap({4, 2}, {5, 2});
  WaitForTheTutorialsEnd();
  ExpectNothingHeld();
  EXPECT_TRUE(Saved()->HasExecutedTrigger("firework-night", Type::LevelId));
  // The combination may have cleared this cell. A null tile is accepted, but a piece standing
  // there must be movable again.
  EXPECT_TRUE(TileAt({0, 0}) == nullptr || TileAt({0, 0})->IsUserMoveable());
  // The reports may arrive after the tutorial ends, so the last one is awaited for up to 5 seconds
  // before the order of the three is compared.
  Game().StepUntil([] { return ToldOf({"ftue_combination"}).size() == 1; }, 5);
  EXPECT_THAT(ToldOf({"ftue_special_swap", "ftue_power_tap", "ftue_combination"}),
              testing::ElementsAre("ftue_special_swap", "ftue_power_tap", "ftue_combination"));
}

// The boosts of the popup before the firework night lay power pieces of their own: they wait,
// with the tooltip that says why, until its lessons are done, and a retry offers them again.
TEST_F(PowerLessonsTest, TheFireworkNightHoldsItsBoostsBackUntilItsLessonsAreDone) {
  ReachTheVillage();
  WinTheLevelsBefore(14);
  // Two in stock, so that a locked boost cannot be put down to an empty inventory.
  Service::Get<InventoryService>()->SetBoostQuantity("BombAndLineClear", 2);
  // The popup's bomb and line clear boost, unlocked by the levels won.
  const auto bomb = [](std::string_view popup) {
    // Looks below the selector of the named popup and gives a null reference when the boost is not
    // there. The popup itself must already be in sight, since at(0) throws on an empty result;
    // both calls come after a WaitFor.
    for (const auto& button : Onlooker::Find(std::string(popup))
                                  .at(0)
                                  ->GetComponentInChildren<BoostSelector>()
                                  ->GetComponentsInChildren<BoostUI>())
      if (button->boostType() == "BombAndLineClear") return button;
    return Ref<BoostUI>();
  };
  Player().Tap("NextLevel");
  Player().WaitFor("NivoraPreLevelPopup");
  Game().StepSeconds(2);
  ASSERT_TRUE(bomb("NivoraPreLevelPopup"));
  EXPECT_FALSE(bomb("NivoraPreLevelPopup")->isUnlocked());
  // The locked button is tapped on purpose: the tap must bring up the tooltip with the reason.
  const auto point = Onlooker::PointOf(bomb("NivoraPreLevelPopup")->sceneObject);
  ASSERT_TRUE(point);
  Game().Tap(*point);
  Player().WaitForText("Tutorial level - boosts are unavailable for this level.");
  Player().Tap("NivoraPreLevelPopup/Panel/Buttons/Play");

  WaitForTutorialText("tutorial_special_swap");
  // The three lessons are played exactly as in the test above, because the boosts stay held until
  // the tutorial has been recorded.
  Swap({5, 4}, {6, 4});
  WaitForTutorialText("tutorial_single_tap");
  Level().WaitForStableBoard();
  DoubleTap({4, 6});
  WaitForTutorialText("tutorial_combination");
  Level().WaitForStableBoard();
  Game().StepSeconds(0.3);
  Swap({4, 2}, {5, 2});
  WaitForTheTutorialsEnd();
  ASSERT_TRUE(Saved()->HasExecutedTrigger("firework-night", Type::LevelId));

  Level().WaitForStableBoard();
  // The level is left unwon, which leads to the retry popup. The lesson is recorded at the end of
  // its last swap and not at a win, so the boosts are free there.
  Game().PressBack();
  Player().Tap("Leave");
  Player().WaitFor("NivoraRetryPopup");
  Game().StepSeconds(2);
  ASSERT_TRUE(bomb("NivoraRetryPopup"));
  EXPECT_TRUE(bomb("NivoraRetryPopup")->isUnlocked());
}

TEST_F(PowerLessonsTest, TheBerryBasketShowsTheMeterThenThePiecesItsPowerPenned) {
  Boot();
  WinTheLevelsBefore(10);
  StartLevel("berry-basket");
  WaitForTutorialText("tutorial_character_meter");
  // The object is kept because the tutorial moves it under the scrim's canvas and back, and its
  // place in the hierarchy is checked after both moves.
  const Ref<SceneObject> meter = Onlooker::Find("Meter").front();
  const auto lifted = [&] { return bool(meter->GetComponentInParent<ScrimCanvas>()); };
  Player().WaitUntil("the meter above the scrim", lifted);
  const auto arrows = FindComponents<TutorialArrow>();
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ(arrows.front()->direction(), TutorialArrow::Direction::Left);
  Player().Tap("Continue");
  Game().StepSeconds(1);
  EXPECT_FALSE(lifted());
  // Lifting changes the parent, so putting the meter back has to restore both the parent and the
  // position among its siblings; otherwise it would return to the wrong place in the column.
  EXPECT_EQ(meter->transform->Parent()->sceneObject->Name(), "Left");
  EXPECT_EQ(meter->transform->SiblingIndex(), 1) << "after the banner, as it was";
  EXPECT_FALSE(GameManager::Instance()->scrimSystem->hasActiveScrim()) << "free play till it fills";
  ASSERT_TRUE(Loader()->isRunningTutorial());

  const auto system = CharacterSystem::Current();
  // The colour passed on is never below 1, even if the character's own value is lower.
  const int color = std::max(system->selectedCharacter->SpecificPieceColor, 1);
  // Charges exactly what is missing, the requirement less the current fill, so the meter is full
  // without any matches having to be played.
  system->ChargePowerUpMeter(system->fillRequirement() - system->currentFillAmount(), color, 0);
  system->SpawnChargeEffect();
  WaitForTutorialText("tutorial_character_power");
  const auto open = OpenCells();
  // An empty list would let the loop below pass without checking a single piece.
  ASSERT_FALSE(open.empty());
  for (const Cell& cell : open) {
    const auto piece = TileAt(cell).As<TriggerTile>();
    ASSERT_TRUE(piece) << cell.row << "," << cell.col;
    EXPECT_TRUE(piece->isCharacterPowerUpTrigger) << cell.row << "," << cell.col;
  }
  Player().Tap("Continue");
  WaitForTheTutorialsEnd();
  ExpectNothingHeld();
  EXPECT_TRUE(Saved()->HasExecutedTrigger("berry-basket", Type::LevelId));
  Game().StepUntil([] { return !ToldOf({"ftue_character_power"}).empty(); }, 5);
  EXPECT_THAT(ToldOf({"ftue_character_power"}), testing::ElementsAre("ftue_character_power"));
}

// The open cells come from the fences' two sides. The fence on the left of (1,3) opens (1,2) and
// (1,3), and the one on the top of (3,0) opens (2,0) and (3,0). Cell (2,3) is open through the
// fence on its own left, while (3,3) is missing because no fence touches it.
TEST_F(PowerLessonsTest, TheFencesShowThroughTheirSeamsAndTheLessonCountsOnlyOnceTheLevelIsWon) {
  Boot();
  WinTheLevelsBefore(78);
  StartLevel("garden-fences");
  WaitForTutorialText("tutorial_walls");
  Level().WaitForStableBoard();
  // Fences on the left of column 3 in rows 1, 2, 4 and 5, and on the top of row 3 but column 3:
  // each opens its cell and the one across it.
  EXPECT_EQ(OpenCells(), (std::vector<Cell>{{1, 2},
                                            {1, 3},
                                            {2, 0},
                                            {2, 1},
                                            {2, 2},
                                            {2, 3},
                                            {2, 4},
                                            {2, 5},
                                            {2, 6},
                                            {3, 0},
                                            {3, 1},
                                            {3, 2},
                                            {3, 4},
                                            {3, 5},
                                            {3, 6},
                                            {4, 2},
                                            {4, 3},
                                            {5, 2},
                                            {5, 3}}));
  Player().Tap("Continue");
  Game().StepSeconds(1);
  EXPECT_FALSE(GameManager::Instance()->scrimSystem->hasActiveScrim());
  // A boost's piece from before the level answers a double tap while the lesson waits unseen.
  const Ref<AbstractTile> old = TileAt({0, 0});
  const auto boost = Manager()
                         ->BoardRenderer()
                         ->SpawnSpecificTileAt({0, 0}, TileTypeAsset::BOMB, 0)
                         .As<TriggerTile>();
  Destroy(old->sceneObject);
  ASSERT_TRUE(boost);
  // Marks the piece as one that a boost laid before the level, the kind that must keep working
  // while the tutorial waits.
  boost->isPreLevelBoostTriggerTile = true;
  DoubleTap({0, 0});
  // The double tap has used the piece up, whatever has since fallen into its cell.
  EXPECT_NE(TileAt({0, 0}), boost);

  BreakAFenceAndHearThePraise();
  // The loss comes after the praise, so it shows that having seen every text is not enough for the
  // lesson to be recorded.
  LoseTheLevelAndExpectItsTutorialUnrecorded("garden-fences");  // And is taught again:

  StartLevel("garden-fences");
  WaitForTutorialText("tutorial_walls");
  Player().Tap("Continue");
  Game().StepSeconds(1);
  BreakAFenceAndHearThePraise();
  // Forces the win instead of playing the level out. The waiting tutorial now ends and is
  // recorded.
  Manager()->logic->ChangeStateToWinGame();
  WaitForTheTutorialsEnd();
  ExpectNothingHeld();
  EXPECT_TRUE(Saved()->HasExecutedTrigger("garden-fences", Type::LevelId));
  EXPECT_FALSE(ToldOf({"ftue_first_fence"}).empty());
}

TEST_F(PowerLessonsTest, TheFirstSwapsHandSwipesEveryOneAndAHalfSeconds) {
  StartLevel("first-ripples");
  WaitForTutorialText("tutorial_first_swap");
  const auto hands = FindComponents<TutorialHandController>();
  ASSERT_EQ(hands.size(), 1u);
  const Ref<Transform> hand = hands.front()->transform;
  // The hand glides from the red to the yellow below it and jumps back to start again.
  std::vector<float> jumps;
  Vec3 last = hand->Position();
  const float start = Time::Now();
  // Two swipes of 1.5 seconds take 3.0 seconds, so 3.4 seconds are enough to see two jumps. The
  // game goes on one step at a time, so that each jump is timed to its frame.
  while (Time::Now() - start < 3.4f) {
    Game().Step();
    const Vec3 now = hand->Position();
    // The glide goes downwards and lowers y, so a rise of more than 0.2 within one step can only
    // be the return to the start.
    if (now.y - last.y > 0.2f) jumps.push_back(Time::Now());
    last = now;
  }
  ASSERT_EQ(jumps.size(), 2u);
  EXPECT_NEAR(jumps[1] - jumps[0], 1.5f, 0.05f);
}

TEST_F(PowerLessonsTest, TheIcePicksArrowPointsAtTheButtonAndGoesWithIt) {
  Boot();
  WinTheLevelsBefore(7);
  StartLevel("kite-hill");
  WaitForTutorialText("tutorial_ice_pick");
  // Taken before the button is lifted, and used for both the wait and the comparison of positions,
  // so it stays the same object wherever it hangs.
  const Ref<SceneObject> button = Onlooker::Find("IcePick").front();
  Player().WaitUntil("the ice pick above the scrim",
                     [&] { return bool(button->GetComponentInParent<ScrimCanvas>()); });
  const auto arrows = FindComponents<TutorialArrow>();
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ(arrows.front()->direction(), TutorialArrow::Direction::Right);
  const auto arrowAt = Onlooker::PointOf(arrows.front()->sceneObject);
  const auto buttonAt = Onlooker::PointOf(button);
  // A point can be missing when the object has none on the screen, so both are checked before they
  // are read.
  ASSERT_TRUE(arrowAt && buttonAt);
  EXPECT_LT(arrowAt->x, buttonAt->x) << "beside it, pointing right at it";
  EXPECT_NEAR(arrowAt->y, buttonAt->y, 60);
  Player().Tap("IcePick");
  WaitForTutorialText("tutorial_ice_pick_use");
  // The first tap took up the ice pick and moved the lesson to its second text; this one uses it
  // on a cell and ends the tutorial.
  Level().Tap({4, 4});
  WaitForTheTutorialsEnd();
  EXPECT_TRUE(FindComponents<TutorialArrow>().empty());
}

/// The scripted board at its bounds: a spawn rule of one colour, and stray matches that no repaint
/// can break. The set-up ends and leaves those pieces as they were.
class TutorialBoardBoundsTest : public LevelTest {
 protected:
  // The base set-up has to come first, as the level can be started only in the game it prepares.
  void SetUp() override {
    LevelTest::SetUp();
    StartLevel("match-shapes");
  }
  /// The rule now in force gives that colour alone.
  static void SpawnOnly(int colour) {
    const auto rule = Manager()->BoardRenderer()->GetSpawnRule(BoardSpawnRuleType::Default);
    ASSERT_TRUE(rule);
    // The wanted entry must already be in the rule: nothing is added here, the other entries are
    // just dropped. The assertion below stops the helper before a missing entry could be
    // dereferenced.
    const auto kept = std::ranges::find_if(
        rule->ruleEntries, [&](const auto& entry) { return entry->RuleTileColor() == colour; });
    ASSERT_NE(kept, rule->ruleEntries.end());
    rule->ruleEntries = {*kept};
    // Confirms that the spawn controller reads the changed rule, since the test rests on there
    // being no second colour to draw.
    ASSERT_EQ(Manager()->probabilisticSpawnController->GetAllSpawnableColors(),
              std::vector<int>{colour});
  }
  static void Paint(Cell cell, int colour) {
    // The old piece is fetched before the new one takes its cell, as afterwards TileAt would
    // return the new one and that would be destroyed.
    const Ref<AbstractTile> old = TileAt(cell);
    Manager()->BoardRenderer()->SpawnSpecificTileAt(cell, 0, colour);
    Destroy(old->sceneObject);
  }
};

TEST_F(TutorialBoardBoundsTest, ASetUpThatCannotRepaintEndsAndLeavesThePiecesAsTheyAre) {
  // The row of three in (3,0), (3,1) and the moved (2,2); the piece it swaps with, (3,2), is of
  // the same colour, and an orange row of four lies along the bottom.
  const int tutorial = TileAt({0, 0})->tileColor;
  const int orange = TileAt({6, 3})->tileColor;
  ASSERT_NE(tutorial, orange);
  // The set-up would normally recolour this piece, since (3,0), (3,1) and (3,2) in one colour are
  // a match before the player has moved anything.
  Paint({3, 2}, tutorial);
  for (const int col : {4, 5, 6}) Paint({6, col}, orange);
  SpawnOnly(tutorial);
  // The references are taken after the painting, so they name the pieces that the set-up finds.
  // Comparing them later also catches a piece replaced by another of the same colour.
  const Ref<AbstractTile> swapped = TileAt({3, 2});
  std::vector<Ref<AbstractTile>> stray;
  for (const int col : {3, 4, 5, 6}) stray.push_back(TileAt({6, col}));

  auto config = MakeShared<TutorialBoardConfig>();
  config->spawnsTilesForTutorials = true;
  config->useRandomColor = false;
  config->specificColor = tutorial;
  config->hasAutoCorrectNeighborTiles = true;
  config->tutorialTiles = {{3, 0}, {3, 1}, {2, 2}};
  // Moving (2,2) down lands it in (3,2), where it completes the row with (3,0) and (3,1).
  config->tutorialTileToMove = {2, 2, 0, DirectionToMoveTile::Down};
  // Returning at all is part of the test: with one colour to draw, a repaint that kept trying
  // until the match was gone would never end.
  TutorialBoardController::Instance()->RunBoardConfigTutorialSetup(config);

  EXPECT_EQ(TileAt({3, 2}), swapped) << "no other colour to draw";
  EXPECT_EQ(swapped->tileColor, tutorial);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(TileAt({6, 3 + i}), stray[i]) << "no colour to paint";
  EXPECT_EQ(TileAt({2, 2})->tileColor, tutorial);
  TutorialBoardController::Instance()->UnLockBoard();
}

TEST_F(TutorialBoardBoundsTest, ALockAskedForDuringACascadeHoldsEveryPieceOnceTheBoardSettles) {
  const auto layer = TutorialBoardController::Instance()->tutorialBoardTilesLayerController;
  ASSERT_TRUE(layer);
  // The cyan of row 1 goes up into row 0 and makes five cyans, which fall in new.
  Level().Swap({1, 2}, {0, 2});
  // The lock has to be asked for while pieces are moving, so the test waits until the swap has
  // unsettled the board.
  ASSERT_TRUE(Game().StepUntil([] { return !Manager()->logic->IsBoardStable(); }, 2));
  layer->LockAll(true, false);
  // This exception is also asked for during the cascade, and must be applied together with the
  // delayed lock.
  layer->UnlockTiles({{6, 0}}, {{6, 0}});
  Game().Step();
  // If the board had already settled, the next check would say nothing about a lock that is
  // waiting.
  ASSERT_FALSE(Manager()->logic->IsBoardStable());
  EXPECT_TRUE(TileAt({6, 8})->IsUserMoveable()) << "nothing is locked while pieces fall";
  Level().WaitForStableBoard();
  Game().StepSeconds(0.2);
  // Walks the 7 rows and 9 columns of this level. Any piece missed by the delayed lock, including
  // one that fell in after it was asked for, would appear in this list beside (6,0).
  std::vector<Cell> movable;
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 9; ++col)
      if (TileAt({row, col}) && TileAt({row, col})->IsUserMoveable()) movable.push_back({row, col});
  EXPECT_EQ(movable, (std::vector<Cell>{{6, 0}})) << "the pieces that fell in are held too";
  layer->UnlockAll();
  Game().StepSeconds(0.2);
  EXPECT_TRUE(TileAt({0, 2})->IsUserMoveable());
}

}  // namespace
}  // namespace quillmoor
