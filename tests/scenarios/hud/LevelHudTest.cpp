/*
 * Plays the in-level HUD as a player would and checks what it then shows or stores. Each test
 * starts a level by name, acts through taps, swipes, the back key or direct calls on live game
 * objects, lets simulated time pass, and reads the views, the inventory or the windows. The game's
 * counts and the numbers on screen can differ for a moment, so the waits and step lengths are part
 * of what is tested. The fixture's helpers look the objects up on each call and keep no
 * references.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/ui/Ui.h"
#include "game/economy/inventory/BoostQuantity.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/config/LevelConfigs.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/specials/boosts/BoostConfig.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/presentation/trails/QuormTrailRenderer.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/boosts/BoostUI.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/dialogs/ConfirmationPopupWindowLogic.h"
#include "game/ui/hud/dialogs/DialogPanelWindowLogic.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "game/ui/hud/win/WinPanelWindowLogic.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "game/ui/screens/localization/legacy/LocalizeNonRomanicSelector.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/tophud/TopHudInventoryButton.h"
#include "platform/device/AddressOpener.h"
#include "platform/storage/Preferences.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {

namespace {

class LevelHudTest : public LevelTest {
 protected:
  static Ref<GameUiController> Hud() { return ZRGame::Instance()->UI(); }
  static Shared<InventoryService> Inventory() { return Service::Get<InventoryService>(); }
  static Ref<LoseMoves> Moves() { return Manager()->LoseCondition().As<LoseMoves>(); }
  static int IcePicks() { return Inventory()->GetBoostQuantity("IcePick")->boostCount; }
  static Ref<ObjectiveInfoView> Goal(int index) {
    return Hud()->objectiveInfoViews.at(index)->GetComponent<ObjectiveInfoView>();
  }

  // Ends with the board at rest and exactly `count` ice picks in stock. The unlock level drops to
  // 0 so that the boost is not locked, and the count is set rather than added, so earlier stock
  // has no effect.
  void StartWithIcePicks(int count) {
    Launch();
    Level().Launch("collect-ten");
    Inventory()->FindBoostConfig("IcePick")->unlockLevelIndex = 0;
    Inventory()->SetBoostQuantity("IcePick", count);
    Level().WaitForStableBoard();
  }

  /// Drags the red tile at 5,3 leftwards, by `length` board units and `degrees` off the axis.
  void Drag(float length, float degrees) {
    const Vec3 start = TileAt({5, 3})->transform->Position();
    // Rotates the leftward unit vector about the z axis, then scales it. A length of 0.16 at 17
    // degrees ends about 0.153 units to the left and 0.047 off the row.
    const Vec3 end = start + Euler(0, 0, degrees) * -kRight * length;
    const Ref<Camera> camera = Manager()->gameCamera;
    Game().Swipe(camera->WorldToScreenPoint(start), camera->WorldToScreenPoint(end));
    // Without this half second the wait below could find the board still at rest from before the
    // swipe and return at once.
    Game().StepSeconds(0.5);
    Level().WaitForStableBoard();
  }

  void WaitForWindows() {
    Player().WaitUntil("the windows to rest", [] { return WindowManager::Instance()->isReady(); });
  }
};

// Brackets both limits of a drag. A straight 0.14 is too short and 0.3 at 19 degrees too slanted,
// so neither costs a move; 0.16 at 17 degrees passes both. The goal starts at 10, so 7 or less
// means that the swap collected at least three pieces.
TEST_F(LevelHudTest, OnlyALongAndStraightDragSwaps) {
  StartLevel("collect-ten");
  const int moves = Moves()->remainingMoves();
  Drag(0.14f, 0);
  Drag(0.3f, 19);
  EXPECT_EQ(Moves()->remainingMoves(), moves);
  Drag(0.16f, 17);
  EXPECT_EQ(Hud()->loseConditionText->GetText(), std::to_string(moves - 1));
  EXPECT_LE(std::stoi(Goal(0)->objectiveText()), 7);
}

TEST_F(LevelHudTest, TheWarningStartsOnceAtFiveMovesAndAgainAfterMoreWereAdded) {
  StartLevel("collect-ten");
  int warnings = 0;
  GameUiController::OnSetAsLastTurns.AddOwnerless([&] { ++warnings; });
  // Each pair is a move count and the total of warnings expected after it. Falling from 6 to 5
  // warns, 4 stays silent, 9 warns of nothing but arms it again, and the second 5 brings the total
  // to 2.
  for (const auto [moves, expected] : {std::pair{6, 0}, {5, 1}, {4, 1}, {9, 1}, {5, 2}}) {
    Moves()->SetRemainingMoves(moves);
    EXPECT_EQ(warnings, expected) << moves;
  }
}

TEST_F(LevelHudTest, CountingPastTheTotalCompletesTheGoalAtZero) {
  StartLevel("collect-ten");
  // Three more than the goal of ten: the text must stop at 0 and not run on to -3.
  Goal(0)->DecreaseObjectiveCountMultipleTimes(13);
  EXPECT_EQ(Goal(0)->objectiveText(), "0");
  EXPECT_TRUE(Goal(0)->hasReachedZero());
}

TEST_F(LevelHudTest, ATimedLevelCountsAGoalThatNoEntryStandsFor) {
  StartLevel("timed-bells");
  EXPECT_EQ(Goal(0)->objectiveText(), "3");
}

TEST_F(LevelHudTest, EitherListShowsThePicturesOfItsColours) {
  StartLevel("either-or");
  ASSERT_EQ(Hud()->objectiveInfoViews.size(), 2u);
  for (const auto& [index, name] : {std::pair{0, "piece_red"}, {1, "piece_blue"}}) {
    ASSERT_TRUE(Goal(index)->sprite()) << index;
    EXPECT_EQ(Goal(index)->sprite()->name, name);
  }
}

TEST_F(LevelHudTest, TheSequencePanelNamesItsMatchInThePlayersLanguage) {
  Launch();
  Player().WaitUntil("the game", [] { return GameManager::isReady; });
  // The switch waits for the game to be ready and comes before the level launches, so Spanish is
  // already current when the panel gets its text.
  Service::Get<LanguageService>()->SetCurrentLanguage(
      Assets::Get<LanguageConfig>("Language_Spanish"));
  Level().Launch("match-sequence");
  Level().WaitForStableBoard();
  const auto text = Hud()->objectiveInfoViews.at(0)->GetComponentInChildren<Text>();
  ASSERT_TRUE(text);
  EXPECT_THAT(text->GetText(), testing::MatchesRegex("3 fichas de color [a-z]+"));
}

TEST_F(LevelHudTest, ALaterStepIsHiddenUntilItsTurn) {
  StartLevel("steps");
  EXPECT_EQ(Goal(0)->objectiveText(), "5");
  EXPECT_EQ(Goal(1)->objectiveText(), "?");
  while (!Goal(0)->hasReachedZero()) {
    PlayBestMove();
  }
  Game().StepSeconds(1);
  EXPECT_NE(Goal(1)->objectiveText(), "?");
}

TEST_F(LevelHudTest, MoveFlyersCountUpAsTheyLandAndAlwaysCallBack) {
  StartLevel("collect-ten");
  int callbacks = 0;
  // With no flyers there is no landing to wait for, so the callback must run before the call
  // returns; no time is stepped before the check.
  Hud()->SendExtenderMoveFlyers(kZero, 0, [&] { ++callbacks; });
  EXPECT_EQ(callbacks, 1);

  const int moves = Moves()->remainingMoves();
  Moves()->GrantExtraMoves(5);
  Hud()->SendExtenderMoveFlyers(kZero, 5, [&] { ++callbacks; });
  Game().StepSeconds(0.35);
  // Samples at 0.6, 0.85, 1.1, 1.35 and 1.6 seconds after the launch, and each must find exactly
  // one more landing on the counter. The grant of five was made beforehand, so a text that
  // followed it directly would fail at the first sample.
  for (int landed = 1; landed <= 5; ++landed) {
    Game().StepSeconds(0.25);
    EXPECT_EQ(Hud()->loseConditionText->GetText(), std::to_string(moves + landed));
  }
  // One call for the empty flight and one for the flight of five: the callback belongs to the
  // whole group, not to each flyer.
  EXPECT_EQ(callbacks, 2);
}

TEST_F(LevelHudTest, AMoveFlyerDrawsATaperingRibbonUnderItsSpark) {
  StartLevel("collect-ten");
  Moves()->GrantExtraMoves(1);
  Hud()->SendExtenderMoveFlyers(kZero, 1, {});
  Game().StepSeconds(0.3);
  const auto ribbons = FindComponents<QuormTrailRenderer>();
  ASSERT_EQ(ribbons.size(), 1u);
  const auto renderer = ribbons.front()->GetComponent<MeshRenderer>();
  EXPECT_EQ(renderer->sortingLayer, SortingLayer("Overlay"));
  EXPECT_EQ(renderer->sortingOrder, -1);
  const auto& strip = ribbons.front()->mesh->vertices;
  ASSERT_GE(strip.size(), 4u);
  // The strip stores its edge points in pairs, so pair 0 is vertices 0 and 1, and the last pair is
  // size / 2 - 1. The check for four vertices guarantees two different pairs to compare.
  const auto width = [&](size_t pair) { return Distance(strip[pair * 2], strip[pair * 2 + 1]); };
  EXPECT_GT(width(0), width(strip.size() / 2 - 1)) << "wide at the head, narrow at the tail";
}

TEST_F(LevelHudTest, TheGearPausesAndStoresASettingAndTheBackKeyResumes) {
  StartLevel("collect-ten");
  Player().Tap("Gear");
  Player().Tap("Music");
  Player().WaitForText("Music off");
  EXPECT_TRUE(Manager()->IsGamePaused());
  // The default of 1 is what a missing key would give, so reading 0 proves that the tap really
  // stored the setting.
  EXPECT_EQ(platform::Preferences::GetInt("dezururu.isMusicEnabled", 1), 0);

  Game().PressBack();
  Game().StepSeconds(1);
  EXPECT_FALSE(WindowManager::Instance()->currentPopup);
  Drag(0.5f, 0);
  EXPECT_NE(Goal(0)->objectiveText(), "10");
}

TEST_F(LevelHudTest, QuittingLeadsToTheRetryAndOffersNoMoves) {
  StartLevel("collect-ten");
  Game().PressBack();
  Player().Tap("Stay");
  Player().WaitUntilGone("NivoraMatch3QuitPopup");
  Drag(0.5f, 0);
  EXPECT_NE(Goal(0)->objectiveText(), "10");

  Game().PressBack();
  Player().Tap("Leave");
  Player().WaitFor("NivoraRetryPopup");
  // Absence needs time to mean something: the four seconds give the offer of moves a chance to
  // appear over the retry popup.
  Game().StepSeconds(4);
  EXPECT_FALSE(Onlooker::Sees("NivoraExtenderScreen"));
}

TEST_F(LevelHudTest, ABoostIsTakenWhenUsedAndNotWhenCancelled) {
  StartWithIcePicks(2);
  Player().Tap("IcePick");
  Game().StepSeconds(0.5);
  EXPECT_TRUE(Hud()->isBoostSelected());
  // Cancels between selecting and using. The stock must still be 2, so selecting alone takes
  // nothing, and tile input must be on again for the next move.
  Hud()->DeactivateSelectedBoost();
  EXPECT_EQ(IcePicks(), 2);
  EXPECT_TRUE(Manager()->tileSwitchInput->IsInputEnabled());

  Player().Tap("IcePick");
  Game().StepSeconds(0.5);
  Level().Tap({4, 0});
  Player().WaitUntil("the boost to finish", [] { return !Hud()->isBoostSelected(); });
  EXPECT_EQ(IcePicks(), 1);
  EXPECT_TRUE(Manager()->tileSwitchInput->IsInputEnabled());
}

TEST_F(LevelHudTest, AnEmptyBoostIsBoughtForExactlyItsPriceAndThenSelected) {
  StartWithIcePicks(0);
  const Shared<BoostConfig> pick = Inventory()->FindBoostConfig("IcePick");
  // Exactly the price is the smallest sum that should do. Afterwards the stock equals the full
  // bought quantity, which shows that selecting the boost after the purchase has not used one up.
  Inventory()->SetCoins(pick->cost);
  Player().Tap("IcePick");
  Player().Tap("Buy");
  Player().WaitUntil("the boost to be selected", [] { return Hud()->isBoostSelected(); });
  EXPECT_EQ(Inventory()->coins(), 0);
  EXPECT_EQ(IcePicks(), pick->quantity);
}

TEST_F(LevelHudTest, ALockedBoostNamesItsLevelForAWhile) {
  StartLevel("1");
  Player().Tap("ColorClear");
  Game().StepSeconds(1.5);
  EXPECT_TRUE(Onlooker::Reads("unlocks after level"));
  Game().StepSeconds(1.5);
  EXPECT_FALSE(Onlooker::Reads("unlocks after level"));
}

TEST_F(LevelHudTest, TheIcePickShinesForTheLastPieceOfTheLastMoves) {
  StartWithIcePicks(1);
  // Nine of ten leaves one piece to collect, with two moves to go. Both are set directly and no
  // move is played, so the logic is unsettled by hand before the reminder is awaited.
  Goal(0)->DecreaseObjectiveCountMultipleTimes(9);
  Moves()->SetRemainingMoves(2);
  Manager()->logic->Unsettle();
  Player().WaitFor("Hud_BoostReminder");
  Player().Tap("IcePick");
  Player().WaitUntilGone("Hud_BoostReminder");
}

TEST_F(LevelHudTest, ASkipNeverTakesBackARaisedReward) {
  StartLevel("collect-ten");
  // Set before the goal is met, so that the reward is already raised tenfold when Skip is tapped.
  // The check is a lower bound, since the level may earn more than the plain reward.
  ScoreSystem::CoinAmountModifier = [](int coins) { return coins * 10; };
  Goal(0)->DecreaseObjectiveCountMultipleTimes(10);
  Player().Tap("Skip");
  Player().WaitFor("WinPopup");
  EXPECT_GE(Manager()->scoreSystem->LevelCoins,
            Manager()->endGameConfig->NormalLevelRewardAmount * 10);
}

TEST_F(LevelHudTest, AnUnlockedBoostTakesTheFirstTapOfTheWinPanel) {
  StartLevel("1");
  BlackBoard::Instance()->gameMode = GameManager::Instance()->defaultGameMode;
  Manager()->endGameConfig->skipToNextLevelEnabled = true;
  Inventory()->FindBoostConfig("IcePick")->unlockLevelIndex = 1;
  AutoPlayerConfig autoPlayer;
  autoPlayer.keepsWinPopup = true;
  ASSERT_EQ(Level().Play(autoPlayer).outcome, apps::LevelResult::Outcome::won);
  // The win panel stays open because the auto player was told to keep it. This first tap brings up
  // the unlocked boost instead of moving on; the same button has to be tapped again to reach the
  // next level.
  Player().Tap("NextLevel");
  Player().Tap("NivoraBoostUnlockedPopup/Buy");
  Player().WaitUntilGone("NivoraBoostUnlockedPopup");
  EXPECT_GT(IcePicks(), 0);

  Player().Tap("NextLevel");
  Player().WaitFor("NivoraPreLevelPopup");
  Player().WaitForText("Level 2");
  Player().Tap("NivoraPreLevelPopup/Play");
  Player().WaitFor("NivoraObjectivesPopup");
  EXPECT_EQ(BlackBoard::Instance()->levelNumber, 2);
}

// The coins of a won level land in the top counter over a moment; it counts with them, rather
// than showing the whole sum as the first one lands.
TEST_F(LevelHudTest, TheCoinCounterCountsWhileTheWonCoinsLand) {
  StartLevel("1");
  AutoPlayerConfig autoPlayer;
  autoPlayer.keepsWinPopup = true;
  ASSERT_EQ(Level().Play(autoPlayer).outcome, apps::LevelResult::Outcome::won);
  Player().WaitForText("Tap to continue");
  const Ref<TopHudInventoryButton> coins = TopHudController::instance()->CoinsHud();
  const int before = coins->CounterValue();
  const int after = Inventory()->coins();
  // The inventory already holds the full sum while the counter still shows the old one. A gap of
  // more than 20 leaves room to catch the counter between the two.
  ASSERT_GT(after - before, 20);

  Player().Tap("WinPopup/Scrim");
  ASSERT_TRUE(Game().StepUntil([&] { return coins->CounterValue() != before; }, 5));
  // Timed from the first visible change: after 0.3 seconds the counter must still be short of the
  // sum, and after 0.8 it must have reached it.
  Game().StepSeconds(0.3);
  EXPECT_LT(coins->CounterValue(), after);
  Game().StepSeconds(0.5);
  EXPECT_EQ(coins->CounterValue(), after);
}

// The first slot of the top HUD is the level's name: popups of a level that show the coins keep
// the counter in its second slot.
TEST_F(LevelHudTest, TheCoinCounterStandsClearOfTheLevelsName) {
  StartLevel("collect-ten");
  const auto hud = TopHudController::instance();
  hud->ApplyHudElements(Hud(), HudElement::Coins);
  Game().StepSeconds(0.5);
  const auto rectOf = [](const auto& part) { return part->template GetComponent<RectTransform>(); };
  const Rect coins = rectOf(hud->CoinsHud()->transform->Find("Slide/Widget"))->ScreenRect();
  const Rect name = rectOf(Hud()->levelText)->ScreenRect();
  EXPECT_TRUE(hud->IsActive(HudElement::Coins));
  EXPECT_FALSE(coins.Overlaps(name)) << "coins at " << coins.x << ", name at " << name.x;
  hud->UnapplyHudElements(Hud());
}

TEST_F(LevelHudTest, ALinkOpensOnlyAfterYesAndOnlyOverHttps) {
  StartLevel("collect-ten");
  const auto answer = [&](const char* address, const char* button) {
    DialogPanelWindowLogic::AskToOpenUrl(address);
    Player().Tap(button);
    // Counted right after the tap, before the dialog is gone. The 0 expected for a Yes shows that
    // the address opens only once the dialog closes.
    const size_t atTheTap = platform::AddressOpener::Opened().size();
    Player().WaitUntilGone("DialogPopup");
    WaitForWindows();
    return atTheTap;
  };
  EXPECT_EQ(answer("https://quillmoor.test/terms", "DialogPopup/Yes"), 0u);
  answer("https://quillmoor.test/other", "DialogPopup/No");
  EXPECT_EQ(platform::AddressOpener::Opened(),
            std::vector<std::string>{"https://quillmoor.test/terms"});
  // The error is announced before the answer that raises it. The dialog still appears for a file
  // address, but Yes adds nothing to the one address opened so far.
  ExpectError("Invalid URL");
  answer("file:///etc/passwd", "DialogPopup/Yes");
  EXPECT_EQ(platform::AddressOpener::Opened().size(), 1u);
}

TEST_F(LevelHudTest, AFailedShuffleOffersOnlyAFreshStart) {
  StartLevel("no-move");
  Player().WaitForText("No moves here");
  WaitForWindows();
  EXPECT_TRUE(Onlooker::Sees("DialogPopup/Yes"));
  EXPECT_FALSE(Onlooker::Sees("DialogPopup/No"));
  Player().Tap("DialogPopup/Yes");
  Player().WaitFor("NivoraRetryPopup");
}

TEST_F(LevelHudTest, AReusedConfirmationRunsOnlyItsOwnAnswerOnceItHasClosed) {
  StartLevel("collect-ten");
  std::string answers;
  ConfirmationPopupWindowLogic::GenerateConfirmationPopup("First", "", [&] { answers += "yes "; });
  Player().Tap("Accept");
  // The answer is held back until the popup has closed, so nothing has run right after the tap.
  EXPECT_EQ(answers, "");
  // Asked for while the first popup is still on its way out. The first answer must run once and
  // must not be replaced by the new ones; the back key then counts as the second popup's refusal,
  // so "again" never appears.
  ConfirmationPopupWindowLogic::GenerateConfirmationPopup(
      "Second", "", [&] { answers += "again "; }, [&] { answers += "no"; });
  Player().WaitForText("Second");
  WaitForWindows();
  EXPECT_EQ(answers, "yes ");
  Game().PressBack();
  Player().WaitUntilGone("ConfirmationPopup");
  EXPECT_EQ(answers, "yes no");
}

}  // namespace

}  // namespace quillmoor
