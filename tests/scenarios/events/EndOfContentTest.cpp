/*
 * Brings a player to the end of the main map and checks the event that takes over there, kept
 * under the id "keeper": its keys, chests, maps, paid wait and debug page. The fixture records the
 * wins in an earlier start and saves them, then launches again, so the event has to come up from
 * the save. The tests earn keys by playing a level, by awarding them directly or from the debug
 * panel, and read the result from the event's prizeTrackProcessor. Popups are driven by taps, so
 * many checks first step the game until a text or state appears.
 */
#include "apps/shared/Onlooker.h"
#include "apps/shared/level/LevelDriver.h"
#include "engine/render/Sprite.h"
#include "engine/system/Settings.h"
#include "game/debug/autoplayer/AutoPlayer.h"
#include "game/debug/panel/Match3SystemInformation.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/events/EventService.h"
#include "game/events/endofcontent/EventInstanceMatch3EndOfContent.h"
#include "game/events/endofcontent/popup/EndOfContentEventMatch3PopupContent.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/LevelTracker.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/meta/PlayButtonUIController.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/meta/WorldTest.h"

namespace quillmoor {
namespace {

/// A player who has won every level of the main map, back in the village.
class EndOfContentTest : public WorldTest {
 protected:
  // Makes two starts: an earlier one that leaves a save, then the one under test. With
  // wonEveryLevel false it stops in the village without waiting for the event, since none is
  // expected yet. The debug tools are switched on for the second start only.
  void HavingWonEveryLevel(bool wonEveryLevel = true, bool debugTools = false) {
    PlayAnEarlierStart([this, wonEveryLevel] {
      Player().WaitForFirstWindow();
      EnterTheVillage();
      WaitForLoad();
      TakeTheWelcomeReward();
      if (!wonEveryLevel) return;
      const auto card = Service::Get<MemoryCard>();
      card->planetProgression->AddProgression("Primary", "levelNodes");
      const int levels = MetaMatch3Bridge::GetNumberOfLevelsForMap(card, "Primary");
      ASSERT_GT(levels, 10);
      // Levels count from 0, so a map of 12 is filled by 0 to 11. The debug test relies on the
      // same numbering when it expects the farthest finished level to be the count less one.
      for (int level = 0; level < levels; ++level)
        card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", level, 1, 0);
      card->metaGame->SetLastCompletedQuest("VD_OpenTheDoor");
      // The save comes last: the wins and the quest have only been set on the card so far, and the
      // next start has to find them.
      card->SaveGame(false);
    });
    // Set before Launch, so that the game starts with it.
    if (debugTools) Settings::Set("debug.tools", "true");
    Launch();
    Player().WaitForFirstWindow();
    if (debugTools) Player().WaitForText("Accept all");
    // Answered only when it is on screen, so a start that doesn't ask goes straight on to Play.
    if (apps::Onlooker::TapPoint("Accept all")) Player().Tap("Accept");
    Player().Tap("Play");
    Player().WaitForScene("2_Metagame");
    WaitForLoad();
    if (!wonEveryLevel) return;
    // The event can be there before its track is, so both are awaited; the tests then use
    // prizeTrackProcessor without checking it.
    Player().WaitUntil("the keeper's event",
                       [] { return Keeper() && Keeper()->prizeTrackProcessor; });
  }
  // Null while there is no event service or no active event under this id, which is why the waits
  // test it before going further.
  static Shared<EventInstanceMatch3EndOfContent> Keeper() {
    const auto events = Service::Get<EventService>();
    return events ? events->GetActiveEventInstance("keeper").As<EventInstanceMatch3EndOfContent>()
                  : nullptr;
  }
  // Gives one key without a level being played. Frames are stepped until the task is done, so the
  // caller can read the new progress at once.
  static void Award(const Shared<EventInstanceMatch3EndOfContent>& keeper) {
    Task<> award = keeper->AwardProgressBackEnd();
    StepUntil([&] { return award.IsDone(); });
  }
};

// Winning the last level of the main map starts the keeper's event: the play button greys, a won
// level gives a key and no stars, and a reset moves on to another map.
TEST_F(EndOfContentTest, AfterTheLastLevelWinsGiveKeysOnTheKeepersMaps) {
  HavingWonEveryLevel();
  const auto keeper = Keeper();
  EXPECT_EQ(keeper->Id(), "keeper") << "one record for good";
  const auto buttons =
      Service::Get<MetaGameObjectGroupManager>()->GetItemsInGroups<PlayButtonUIController>(
          MetaGameObjectGroupsMask{{"PlayButtonHudComponent"}}, {}, true);
  ASSERT_FALSE(buttons.empty());
  ASSERT_TRUE(buttons.front()->playButtonSprite());
  EXPECT_EQ(buttons.front()->playButtonSprite()->name, "EocPlayGrey");

  const std::string firstMap = keeper->GetMapName();
  EXPECT_TRUE(firstMap == "Orchard" || firstMap == "Marsh" || firstMap == "Ridge") << firstMap;
  const int stars = Service::Get<InventoryService>()->stars();
  // Called for its effect, not its result: the events it gathers follow the level started next, as
  // when the pre-level popup opens.
  Service::Get<EventService>()->GetActiveMatch3Events();
  apps::LevelDriver level(Game());
  level.Start(firstMap == "Orchard" ? "orchard-1" : firstMap == "Marsh" ? "marsh-1" : "ridge-1");
  // The round's report names the keeper's map, and the level's place on the main map: none.
  const auto trackers = FindComponents<LevelTracker>();
  // Read between Start and Play, while the round and its one tracker are there.
  ASSERT_EQ(trackers.size(), 1u);
  const auto custom = trackers[0]->RoundCustomData(0, 0);
  const auto value = [&](std::string_view key) {
    const auto found = std::ranges::find(custom, key, &std::pair<std::string, std::string>::first);
    // A missing key gives "(none)", so the comparison fails with a readable value instead of
    // reading past the end.
    return found == custom.end() ? std::string("(none)") : found->second;
  };
  EXPECT_EQ(value("original_level"), "-1");
  EXPECT_EQ(value("end_of_content_level_set"), firstMap);
  ASSERT_EQ(level.Play(AutoPlayerConfig()).outcome, apps::LevelResult::Outcome::won);
  Game().StepSeconds(1);
  EXPECT_EQ(keeper->prizeTrackProcessor->GetProgressInPrizeTrack(), 1) << "a key";
  // Earning a key and showing it are tracked apart: this one counts in the progress but hasn't
  // been shown to the player.
  EXPECT_TRUE(keeper->HasAKeyToVisuallyDisplay());
  EXPECT_EQ(Service::Get<InventoryService>()->stars(), stars) << "no stars";

  keeper->Reset();
  EXPECT_EQ(keeper->prizeTrackProcessor->GetProgressInPrizeTrack(), 0);
  EXPECT_NE(keeper->GetMapName(), firstMap) << "the next map";
}

// With chests at 5, 10 and 20 keys, the fifth key counts up from 4/20 to 5/20 and opens the left
// chest, whose prize the grant popup gives once.
TEST_F(EndOfContentTest, TheFifthKeyOpensTheLeftChest) {
  HavingWonEveryLevel();
  const auto keeper = Keeper();
  Service::Get<MemoryCard>()->eventsSaveData->SetViewedIntro("keeper");
  keeper->SetInProgress();
  // Five keys just reach the first chest at 5, so a prize is due while the chests at 10 and 20
  // stay shut.
  for (int key = 0; key < 5; ++key) Award(keeper);
  ASSERT_TRUE(keeper->prizeTrackProcessor->ShouldAwardPrize());
  Player().WaitUntil("the village to be free", [] {
    return InputManager::Instance()->State == InputManagerState::WaitingForInput &&
           !apps::Onlooker::Sees("NivoraEventMatch3Popup");
  });
  keeper->OnIconButtonClicked();
  Player().WaitFor("NivoraEventMatch3Popup");
  // The popup first shows the count without the new key, 5 - 1 = 4, so this text has to be caught
  // before the next one replaces it.
  Player().WaitForText("4/20");
  Player().WaitForText("5/20");
  Player().WaitFor("GrantRewardPopup");
  Player().Tap("GrantRewardPopup/Scrim");
  Player().WaitUntil("the chest to be earned", [&] {
    // This is the key count of the last chest earned, 5, not the number of chests opened.
    return keeper->prizeTrackProcessor->GetProgressValueOfLastPrizeEarned() == 5;
  });
  EXPECT_FALSE(keeper->prizeTrackProcessor->ShouldAwardPrize()) << "given once";
  EXPECT_FALSE(keeper->HasAKeyToVisuallyDisplay());
}

}  // namespace
}  // namespace quillmoor

namespace quillmoor {
namespace {

// New levels on the main map start the event over; the track that was loaded keeps being saved, so
// a key earned after that is in the save.
TEST_F(EndOfContentTest, AfterNewMainLevelsTheRunStartsOverAndItsKeysAreSaved) {
  HavingWonEveryLevel();
  const auto keeper = Keeper();
  const auto saved = Service::Get<MemoryCard>()->eventsSaveData;
  saved->SetViewedIntro("keeper");
  Award(keeper);
  // Pretends the run began when the main map had a single level. The map really has more than ten,
  // so SetInProgress sees new levels and starts over, dropping the key awarded above.
  keeper->SetEventProgressValue(
      EventInstanceMatch3EndOfContent::PRIMARY_TRACK_LEVEL_COUNT_WHEN_STARTED, 1);
  keeper->SetInProgress();
  EXPECT_EQ(keeper->prizeTrackProcessor->GetProgressInPrizeTrack(), 0) << "started over";
  Award(keeper);
  const auto record = saved->GetPrizeTrackSaveData("keeper");
  ASSERT_TRUE(record);
  // Compares the identity of the tables, not their contents: a track writing to a copy of its own
  // would count the key while the save never received it.
  EXPECT_TRUE(
      record->saveTable.IsSameContainer(keeper->prizeTrackProcessor->GetSaveData().saveTable))
      << "the key is written to the save";
}

// With a price to replay, a popup opened after the last chest waits with the time left, and paying
// starts the next map once, however often the button is pressed.
TEST_F(EndOfContentTest, AfterTheLastChestTheWaitCanBePaidOnce) {
  HavingWonEveryLevel();
  const auto keeper = Keeper();
  keeper->eventDataEndOfContent()->hasCostToReplay = true;
  Service::Get<MemoryCard>()->eventsSaveData->SetViewedIntro("keeper");
  keeper->SetInProgress();
  for (int key = 0; key < 20; ++key) Award(keeper);
  // Each call takes one chest, and 20 keys have reached all three, at 5, 10 and 20.
  for (int chest = 0; chest < 3; ++chest) {
    Task<bool> award = keeper->prizeTrackProcessor->AwardPrizeInTrack(false);
    StepUntil([&] { return award.IsDone(); });
  }
  // With no key left to show, the popup can open on the wait instead of counting keys up.
  keeper->SetKeyAsVisuallyDisplayed();
  ASSERT_FALSE(keeper->prizeTrackProcessor->ArePrizesRemaining());
  const auto inventory = Service::Get<InventoryService>();
  inventory->SetCoins(5000);
  Player().WaitUntil("the village to be free", [] {
    return InputManager::Instance()->State == InputManagerState::WaitingForInput &&
           !apps::Onlooker::Sees("NivoraEventMatch3Popup");
  });
  const std::string map = keeper->GetMapName();
  keeper->OnIconButtonClicked();
  Player().WaitFor("NivoraEventMatch3Popup");
  Player().WaitForText("New chests in");
  EXPECT_TRUE(keeper->GetCountdownPreviousTimeIfAvailable()) << "the wait's end is kept";
  Player().WaitForText("Open now");
  Player().Tap("NivoraEventMatch3Popup/Confirm");
  // A short step, so that a second press lands while the first payment may still be under way; if
  // the button has already gone, there is nothing to press.
  Game().StepSeconds(0.2);
  if (apps::Onlooker::Sees("NivoraEventMatch3Popup/Confirm"))
    Player().Tap("NivoraEventMatch3Popup/Confirm");
  Game().StepSeconds(3);
  // One payment of 900 leaves 4100; a second would leave 3200.
  EXPECT_EQ(inventory->coins(), 5000 - 900) << "paid once";
  EXPECT_EQ(keeper->prizeTrackProcessor->GetProgressInPrizeTrack(), 0);
  EXPECT_NE(keeper->GetMapName(), map) << "the next map";
  EXPECT_FALSE(keeper->GetCountdownPreviousTimeIfAvailable());
}

}  // namespace
}  // namespace quillmoor

namespace quillmoor {
namespace {

// With the debug tools on, a tester unlocks the keeper's event from the panel's home page, then
// adds keys one at a time or all the way to the last chest from the event's own page.
TEST_F(EndOfContentTest, TheDebugPanelUnlocksTheEventAndFillsItsKeys) {
  HavingWonEveryLevel(false, true);
  ASSERT_FALSE(Keeper());
  Player().Tap("PanelButton");
  Player().WaitForText("Unlock EoC");
  EXPECT_FALSE(apps::Onlooker::Sees("EoC Event Instance >>> ")) << "no event yet";
  Player().Tap("Unlock EoC");
  Player().WaitUntil("the keeper's event",
                     [] { return Keeper() && Keeper()->prizeTrackProcessor; });
  const auto card = Service::Get<MemoryCard>();
  const int levels = MetaMatch3Bridge::GetNumberOfLevelsForMap(card, "Primary");
  EXPECT_GE(card->planetProgression->FarthestLevelFinished("Primary", "levelNodes"), levels - 1);

  const auto keeper = Keeper();
  Service::Get<EventService>()->GetActiveMatch3Events();
  Player().WaitUntil("the panel to close",
                     [] { return !Match3SystemInformation::Instance()->IsOpen(); });
  Game().StepSeconds(1.2);
  Player().Tap("PanelButton");
  Player().Tap("EoC Event Instance >>> ");
  // The label carries the count, so the button has a new name after each key, and seeing "1 / 20"
  // shows that the tap was counted.
  Player().WaitForText("Increase Progress 0 / 20");
  Player().Tap("Increase Progress 0 / 20");
  Player().WaitForText("Increase Progress 1 / 20");
  EXPECT_EQ(keeper->prizeTrackProcessor->GetProgressInPrizeTrack(), 1);
  EXPECT_TRUE(keeper->HasAKeyToVisuallyDisplay());
  Player().Tap("Max Progress to 20");
  Player().WaitUntil("every key up to the last chest",
                     [&] { return keeper->prizeTrackProcessor->GetProgressInPrizeTrack() == 20; });
  // Reaching 20 could be a passing moment, so another second is stepped to catch a fill that runs
  // on beyond the last chest.
  Game().StepSeconds(1.0);
  EXPECT_EQ(keeper->prizeTrackProcessor->GetProgressInPrizeTrack(), 20) << "not one key more";
}

}  // namespace
}  // namespace quillmoor
