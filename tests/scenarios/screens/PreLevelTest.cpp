/*
 * Walks a new player from the first screens to the village and opens the popup that comes before a
 * level, then checks its boosts, its character, its tooltips and what happens on closing it or
 * playing from it. State that the popup shows, such as owned boosts and progress, is put into the
 * services before the popup is opened. Most steps wait for a named control or scene before the
 * next tap, because windows and scenes take time to arrive. The last test goes round from popup to
 * board and back to find listeners that pile up.
 */
#include "apps/shared/level/LevelDriver.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/debug/autoplayer/AutoPlayer.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/specials/boosts/BoostConfig.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/hud/boosts/BoostSelector.h"
#include "game/ui/hud/boosts/BoostUI.h"
#include "game/ui/screens/dialog/TutorialDialogScreen.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

/// The popup before each level, opened from the village's play button.
class PreLevelTest : public ScenarioTest {
 protected:
  // The order matters: the welcome reward has to be taken before the next level's button is
  // tapped. On return the popup is open and its play button is there.
  void OpenFromTheVillage() {
    Boot();
    for (const char* control : {"Accept", "Key3", "Key7", "Confirm", "Start"})
      Player().Tap(control);
    Player().WaitForScene("2_Metagame");
    TakeTheWelcomeReward();
    Player().Tap("NextLevel");
    Player().WaitFor("NivoraPreLevelPopup/Play");
  }
  // Takes the first match and throws if there is none, so the object must already be on the
  // screen.
  static Rect ScreenRectOf(std::string_view name) {
    return Onlooker::Find(name).at(0)->GetComponent<RectTransform>()->ScreenRect();
  }
  // Looked up afresh on each call, so a wait that polls it reads the current position.
  static Ref<Transform> Stand() {
    return Onlooker::Find("NivoraPreLevelPopup/Stand").at(0)->transform;
  }
};

TEST_F(PreLevelTest, OwnedExtraMovesShowOnTheBadgeInPlaceOfAnAd) {
  Boot();
  // The moves are given before the village loads, and the badge then reads "+3" where the offer of
  // an ad would stand.
  Service::Get<InventoryService>()->SetBoostQuantity("ExtraMoves", 3);
  for (const char* control : {"Accept", "Key3", "Key7", "Confirm", "Start"}) Player().Tap(control);
  Player().WaitForScene("2_Metagame");
  TakeTheWelcomeReward();
  Player().Tap("NextLevel");
  Player().WaitFor("NivoraPreLevelPopup/ExtraMoves");
  Player().WaitForText("+3");
  EXPECT_FALSE(Onlooker::Sees("NivoraPreLevelPopup/WatchAd"));
  EXPECT_TRUE(Onlooker::Sees("NivoraPreLevelPopup/Play"));
}

TEST_F(PreLevelTest, ACoveringWindowSendsTheCharacterAwayAndLeavingOnlyClosesThePopup) {
  OpenFromTheVillage();
  WindowManager::Instance()->NavigateTo("NivoraSettingsPopup");
  Player().WaitFor("NivoraSettingsPopup");
  // Being sent away is a matter of depth: the stand goes beyond 2000 on z and returns to exactly 0
  // when the window above has closed.
  Player().WaitUntil("the character sent back", [] { return Stand()->LocalPosition().z > 2000; });
  // Back closes the upper window alone, as the popup's own close button is still tapped below.
  Game().PressBack();
  Player().WaitUntilGone("NivoraSettingsPopup");
  Player().WaitUntil("the character back", [] { return Stand()->LocalPosition().z == 0; });

  Player().Tap("NivoraPreLevelPopup/Close");
  Player().WaitUntilGone("NivoraPreLevelPopup");
  Game().StepSeconds(1);
  EXPECT_TRUE(Onlooker::Sees("NextLevel"));  // Still in the village.
  // Leaving the popup must not look like a return from a level.
  EXPECT_FALSE(BlackBoard::Instance()->cameFromGame);
}

// A boost chosen on the popup and an unlimited one both stand on the board as the level starts.
TEST_F(PreLevelTest, ChosenAndUnlimitedBoostsStandOnTheBoard) {
  Boot();
  for (const char* control : {"Accept", "Key3", "Key7", "Confirm", "Start"}) Player().Tap(control);
  Player().WaitForScene("2_Metagame");
  TakeTheWelcomeReward();
  const auto inventory = Service::Get<InventoryService>();
  const auto card = Service::Get<MemoryCard>();
  // Marks nodes 0 to 11 as played, since a new player's boosts are locked and couldn't be chosen.
  for (int level = 0; level < 12; ++level)
    card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", level, 1, 0);
  // The two boosts come by different ways: one is owned once and has to be tapped, the other is
  // unlimited for an hour and is never tapped.
  inventory->SetBoostQuantity("BombAndLineClear", 1);
  inventory->AddUnlimitedBoost("Rainbow", 3600);
  Player().Tap("NextLevel");
  Player().WaitFor("NivoraPreLevelPopup/Play");
  Game().StepSeconds(1);
  for (const Ref<BoostUI>& boost : Onlooker::Find("NivoraPreLevelPopup")
                                       .at(0)
                                       ->GetComponentInChildren<BoostSelector>()
                                       ->GetComponentsInChildren<BoostUI>()) {
    // The boost is picked by its type and not by its place in the row, so a change of order
    // doesn't matter.
    if (boost->boostType() == "BombAndLineClear")
      Game().Tap(*Onlooker::PointOf(boost->sceneObject));
  }
  Player().Tap("NivoraPreLevelPopup/Play");
  // The driver is made after Play is tapped, and its wait covers the loading of the level as well
  // as the first falls.
  apps::LevelDriver level(Game());
  level.WaitForStableBoard();
  const TileList specials = KelvaneUtils::GetSpecialsOnBoard();
  // One BombAndLineClear puts two specials on the board and the rainbow adds the third.
  EXPECT_EQ(specials.size(), 3u) << "the bomb, the line and the rainbow";
  // The count alone would also accept three of the same kind, so the rainbow is looked for by its
  // type.
  EXPECT_EQ(std::ranges::count_if(
                specials,
                [](Ref<AbstractTile> tile) { return tile->tileType == TileTypeAsset::COLORBOMB; }),
            1);
}

// A new player's boosts are all locked; each one's tooltip says when it comes, over the row of
// boosts, and leaves the goals' counts and the play button in sight for its two seconds.
TEST_F(PreLevelTest, ALockedBoostsTooltipCoversNeitherTheGoalsNorPlay) {
  OpenFromTheVillage();
  Game().StepSeconds(1);
  const auto boosts = Onlooker::Find("NivoraPreLevelPopup")
                          .at(0)
                          ->GetComponentInChildren<BoostSelector>()
                          ->GetComponentsInChildren<BoostUI>();
  ASSERT_EQ(boosts.size(), 4u);
  // The three areas are measured once, before any tooltip is up, and serve for all four boosts.
  const Rect goals = ScreenRectOf("NivoraPreLevelPopup/Panel/Content/Well");
  const Rect play = ScreenRectOf("NivoraPreLevelPopup/Panel/Buttons/Play");
  const Rect panel = ScreenRectOf("NivoraPreLevelPopup/Panel");
  for (const Ref<BoostUI>& boost : boosts) {
    ASSERT_FALSE(boost->isUnlocked());
    const auto point = Onlooker::PointOf(boost->sceneObject);
    // Without a point on the screen there is nothing to tap, so the test stops before the optional
    // is read.
    ASSERT_TRUE(point);
    Game().Tap(*point);
    // The level comes from the boost's own configuration, so the expected text follows any change
    // made there.
    const int unlocksAt =
        Service::Get<InventoryService>()->FindBoostConfig(boost->boostType())->unlockLevelIndex;
    Player().WaitForText(Localized("pre_level_boost_locked", unlocksAt));
    // Half a second lets the tooltip take its place before its rectangle is measured.
    Game().StepSeconds(0.5);
    const auto tooltips = FindComponents<TutorialDialogScreen>();
    ASSERT_FALSE(tooltips.empty());
    for (const Ref<TutorialDialogScreen>& tooltip : tooltips) {
      const Rect shown = tooltip->sceneObject->GetComponent<RectTransform>()->ScreenRect();
      EXPECT_FALSE(shown.Overlaps(goals)) << boost->boostType();
      EXPECT_FALSE(shown.Overlaps(play)) << boost->boostType();
      // Missing the goals and the play button isn't enough, as a tooltip far off the popup would
      // do that too; it must also touch the panel.
      EXPECT_TRUE(panel.Overlaps(shown)) << boost->boostType();
    }
    // With the half second above this makes three seconds, longer than a tooltip stays, so the
    // next boost is tapped with none left over.
    Game().StepSeconds(2.5);
  }
  EXPECT_TRUE(FindComponents<TutorialDialogScreen>().empty()) << "each leaves after two seconds";
}

TEST_F(PreLevelTest, TheVillageListensOnceToTheDecorationsAfterEveryLevel) {
  OpenFromTheVillage();
  const Shared<MetaDecoService> decorations = Service::Get<MetaDecoService>();
  ASSERT_TRUE(decorations);
  // Holds the number of listeners at the end of each round, taken with the village and its popup
  // open again.
  std::vector<int> listening;
  for (int round = 0; round < 3; ++round) {
    Player().Tap("Play");
    Player().WaitUntil("a board that awaits a move", [] {
      // The level must be loaded and waiting for a move, otherwise going back could come too early
      // to bring up the question whether to leave.
      return apps::LevelDriver::IsLevelLoaded() && AutoPlayer::IsLevelAwaitingMove();
    });
    Game().PressBack();
    Player().Tap("Leave");
    Player().WaitForText("Try again");
    Player().Tap("Close");
    Player().WaitForScene("2_Metagame");
    Player().Tap("NextLevel");
    Player().WaitFor("NivoraPreLevelPopup/Play");
    listening.push_back(decorations->OnDecoChoiceStateChanged.Count());
  }
  // The first and last of three rounds are compared rather than a fixed number, so other listeners
  // may exist. One that was added again each time would give a rising row such as 1, 2, 3.
  EXPECT_EQ(listening.front(), listening.back()) << "the village's window is shown after each";
}

}  // namespace
}  // namespace quillmoor
