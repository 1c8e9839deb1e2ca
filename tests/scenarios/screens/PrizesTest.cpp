/*
 * Plays reward popups, the prize calendar, gifts, the lives counter and the win star in a launched
 * game, and checks what the player receives against what the screen shows. The fixture launches to
 * the main scene under a fixed clock and notes the size of the popup stack. A test then starts a
 * popup through Open or Show, acts on it as a player would, and hands over to ExpectClosed, which
 * waits for the end and compares the recorded events. Those events collect in _story, so it has to
 * be empty before a popup starts: Show clears it, while Open leaves that to the test.
 */
#include <set>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Type.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/economy/calendar/PrizeCalendarService.h"
#include "game/economy/flights/WinPopupStarAnimation.h"
#include "game/economy/gifts/GiftService.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/prizes/GrantRewardPopupPrize.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/EventRewards.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/ScreenOperations.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/tophud/TopHudInventoryButton.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

/// The game follows the server's clock, so it has to ask for the time again.
void PassTime(TimeSpan span) {
  // The wall clock moves first, because the time asked for next follows it; in the other order the
  // service would keep the time from before the jump.
  WallClock::Advance(span);
  Service::Get<TimeService>()->InitServerTime();
}

class PrizesTest : public ScenarioTest {
 protected:
  PrizesTest() {
    // Both settings precede Launch, so the game starts with them. Ten minutes before midnight
    // leaves the first day claimable and the next one a short jump away.
    Settings::Set("clock.start", "2027-03-01T23:50:00Z");
    Settings::Set("clock.zone", "UTC");
    Launch();
    Player().WaitForScene("1_Main");
    Game().StepSeconds(3);
    // Taken once the start has settled, so windows that belong to the main scene are not mistaken
    // for popups left behind.
    _popupsBefore = WindowManager::Instance()->popupStack.size();
  }

  static Shared<InventoryService> Inventory() { return Service::Get<InventoryService>(); }

  // Adds progress for levels 0 to count - 1 without playing them. A later call with a larger count
  // goes over the earlier levels again: 7 and then 15 makes 15 levels, not 22.
  static void WinLevels(int count) {
    for (int level = 0; level < count; ++level)
      Service::Get<MemoryCard>()->planetProgression->AddOrUpdateProgression("Primary", "levelNodes",
                                                                            level, 1, 0);
  }

  // Events are appended as they arrive, so a grant followed by a close reads "granted closed" and
  // a failed grant just "closed"; an event that came twice would show as a repeated word.
  void Open(Shared<RewardData> reward, std::string_view window = "GrantRewardPopup") {
    const auto config = PrizePopupConfig::Granting(reward);
    config->listenerForGrantPopupEvents->OnGrantRewardPopupSuccess.AddOwnerless(
        [this] { _story += "granted "; });
    config->listenerForGrantPopupEvents->OnGrantRewardPopupClosed.AddOwnerless(
        [this] { _story += "closed"; });
    config->Open(window);
  }

  // If the room has no popup, the assertion returns from this helper alone and the calling test
  // carries on. Only the closing is recorded here, so the story is "closed" even when a prize was
  // granted.
  void Show(IPopupProvider& provider) {
    ASSERT_TRUE(provider.HasPopupForLocation(PopupLocation::Room));
    _story.clear();
    provider.DisplayPopup([this](bool) { _story += "closed"; });
  }

  void TapWhenAsked(std::string_view prompt = "Tap to collect") {
    Player().WaitForText(prompt);
    Game().Tap({200, 300});
  }

  // Waits for the story's last word, then lets half a second pass so that a late second event
  // would still spoil the exact comparison. The other checks hold whatever the prize was: no
  // window left on the stack, no back-button lock still held, and a coin counter that has caught
  // up with the inventory.
  void ExpectClosed(const std::string& story) {
    Player().WaitUntil("the popup's end", [&] {
      return _story.ends_with("closed") && WindowManager::Instance()->isReady();
    });
    Game().StepSeconds(0.5);
    EXPECT_EQ(_story, story);
    EXPECT_EQ(WindowManager::Instance()->popupStack.size(), _popupsBefore);
    EXPECT_EQ(InputManager::Instance()->androidBackButtonLock, AndroidBackButtonLockContext::None);
    EXPECT_EQ(TopHudController::instance()->CoinsHud()->CounterValue(), Inventory()->coins());
  }

  void ClaimDay() {
    Show(*Service::Get<PrizeCalendarService>());
    Player().Tap("NivoraPrizeCalendarPopup/Claim");
    ExpectClosed("closed");
  }

  std::string _story;
  size_t _popupsBefore = 0;
};

TEST_F(PrizesTest, AChestsCountersMoveOnlyWhenItsPrizesLand) {
  // The prizes are replaced on a clone, so the loaded asset keeps its own. They go in as star,
  // coins, life, the reverse of the order in which they are expected to appear.
  const auto chest = Clone(Assets::Get<MultiPrizeRewardData>("Reward_ChestGold"));
  chest->prizeRewardDatas.clear();
  for (const char* name : {"Reward_Star", "Reward_Coins", "Reward_Life"})
    chest->prizeRewardDatas.push_back(Assets::Get<RewardData>(name));
  Open(chest);
  // Lives, then coins, then stars, a fifth of a second apart.
  std::vector<std::pair<std::string, double>> shown;
  // Looks in each frame for prizes that have become active; the search by name keeps the first
  // sighting and its unscaled time. The early tap must neither hurry the others nor collect them,
  // which the gaps and the later prompt confirm.
  for (int frame = 0; frame < 600; ++frame) {
    for (const auto& prize : FindComponents<GrantRewardPopupPrize>()) {
      const auto name = prize->GetRewardData()->name;
      if (prize->sceneObject->ActiveInHierarchy() &&
          std::ranges::find(shown, name, &std::pair<std::string, double>::first) == shown.end()) {
        shown.emplace_back(name, Time::UnscaledNow());
        if (shown.size() == 1) Game().Tap({200, 300});  // Too early.
      }
    }
    Game().Step();
  }
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_THAT(std::vector({shown[0].first, shown[1].first, shown[2].first}),
              testing::ElementsAre("Reward_Life", "Reward_Coins", "Reward_Star"));
  EXPECT_NEAR(shown[1].second - shown[0].second, 0.2, 0.04);
  EXPECT_NEAR(shown[2].second - shown[1].second, 0.2, 0.04);
  // Grant and display part here: the inventory already holds 1000 + 100 coins, while the counter
  // stays at 1000 until the prize lands.
  EXPECT_EQ(Inventory()->coins(), 1100);
  EXPECT_EQ(TopHudController::instance()->CoinsHud()->CounterValue(), 1000);

  TapWhenAsked();
  // The coins are still on their way at this point, so the counter must not have moved yet.
  Game().StepSeconds(0.75);
  EXPECT_EQ(TopHudController::instance()->CoinsHud()->CounterValue(), 1000);
  ExpectClosed("granted closed");
  EXPECT_EQ(TopHudController::instance()->LivesHud()->CounterValue(), 6);
}

TEST_F(PrizesTest, EachChestLandsWithTheSoundOfItsOwnMetal) {
  Open(Assets::Get<RewardData>("Reward_ChestSilver"));
  // A set, because a clip is found again in each frame in which it plays.
  std::set<std::string> heard;
  for (int frame = 0; frame < 90; ++frame) {
    Game().Step();
    for (const auto& source : FindComponents<AudioSource>())
      if (source->IsPlaying() && source->Clip()) heard.insert(source->Clip()->name);
  }
  EXPECT_TRUE(heard.count("UI_ChestLand_Silver"));
  EXPECT_FALSE(heard.count("UI_ChestLand_Bronze"))
      << "the silver chest's key stands in for its base's";
}

TEST_F(PrizesTest, APopupAlwaysCloses) {
  AddContent(R"([
    {"asset": "Ungrantable", "type": "GrantSweepstakesWinnerRewardData", "_transactionType": 27},
    {"asset": "Chestless", "type": "MultiPrizeRewardData", "prizeRewardDatas": ["Reward_Coins"]},
    {"asset": "Flightless", "type": "CoinRewardData", "quantity": 7, "rewardRendererDataConfig": {"rewardScreenAnimationPrefabRef": "Icon"}}])");
  Open(Assets::Get<RewardData>("Ungrantable"));
  ExpectClosed("closed");
  _story.clear();
  // This chest is granted and closes without a tap, so none is made here; the two popups after it
  // ask for one.
  Open(Assets::Get<RewardData>("Chestless"));
  ExpectClosed("granted closed");
  _story.clear();
  Open(Assets::Get<RewardData>("Flightless"));
  TapWhenAsked();
  ExpectClosed("granted closed");
  _story.clear();
  Open(Assets::Get<RewardData>("Reward_Coins"), "RoomUnlockedPopup");
  TapWhenAsked("Tap to continue");
  ExpectClosed("granted closed");
  // The failed grant adds nothing, the chest 100, Flightless 7 and the last popup another 100:
  // 1000 + 100 + 7 + 100 = 1207.
  EXPECT_EQ(Inventory()->coins(), 1207);
}

TEST_F(PrizesTest, TheCalendarGivesOnePrizeEachLocalDayAndStartsOverAfterAMissedOne) {
  const auto calendar = Service::Get<PrizeCalendarService>();
  EXPECT_FALSE(calendar->HasPopupForLocation(PopupLocation::Room));
  WinLevels(7);
  ClaimDay();
  EXPECT_EQ(Inventory()->coins(), 1100);
  EXPECT_FALSE(calendar->HasPopupForLocation(PopupLocation::Room));

  // From 23:50 this crosses midnight, so the second day opens although far less than 24 hours have
  // passed since the first claim.
  PassTime(TimeSpan::FromMinutes(11));
  // Six claims on consecutive days join the first one and make seven. The jump after the last
  // claim leaves the clock a day past it.
  for (int day = 1; day < 7; ++day) {
    ClaimDay();
    PassTime(TimeSpan::FromDays(1));
  }
  EXPECT_EQ(calendar->currentCalendarDay(), 7);

  WinLevels(15);
  for (const char* next : {"Calendar_Ferry", "Calendar_Market", "Calendar_Ferry"}) {
    // Each jump leaves at least one day unclaimed: the first pass claims three days after the last
    // claim, the others two. So each claim lands on day 1 of a newly started table.
    PassTime(TimeSpan::FromDays(2));
    ClaimDay();
    EXPECT_EQ(calendar->GetCurrentTable()->name, next);
    EXPECT_EQ(calendar->currentCalendarDay(), 1);
  }
}

TEST_F(PrizesTest, OnlyTheDueGiftIsOfferedAndOnlyOnce) {
  const auto gifts = Service::Get<GiftService>();
  WinLevels(9);
  EXPECT_EQ(gifts->GetCurrentAndFutureGifts().size(), 2u);
  Show(*gifts);
  Player().Tap("NivoraClaimGiftPopup/Claim");
  TapWhenAsked();
  ExpectClosed("closed");
  EXPECT_TRUE(Inventory()->HasUnlimitedLives());
  EXPECT_FALSE(gifts->HasPopupForLocation(PopupLocation::Room));
}

// A prize that could not be given leaves its day or its gift to be claimed again, and nothing
// keeps waiting for the grant: a later grant of the same record elsewhere gives neither away.
TEST_F(PrizesTest, AFailedGrantOfADayOrAGiftKeepsItForLater) {
  AddContent(
      R"([{"asset": "Ungrantable", "type": "GrantSweepstakesWinnerRewardData", "_transactionType": 27,
           "rewardRendererDataConfig": "RewardLook_Coins"}])");
  const auto ungrantable = Assets::Get<RewardData>("Ungrantable");
  auto& succeeded = RewardService::OnRewardServiceConsumedTransactionSuccessfully;

  const auto calendar = Service::Get<PrizeCalendarService>();
  WinLevels(9);
  ASSERT_TRUE(calendar->HasPopupForLocation(PopupLocation::Room));
  const auto table = calendar->GetCurrentTable();
  // Day 0 is the one about to be claimed, so entry 0 gets the record that cannot be granted.
  table->_rewards.at(0) = ungrantable;
  ClaimDay();
  EXPECT_TRUE(calendar->HasPopupForLocation(PopupLocation::Room));
  EXPECT_EQ(calendar->currentCalendarDay(), 0);
  // Raises the success event by hand, as a grant elsewhere would. A listener left over from the
  // failed claim would take it for its own and move the calendar to day 1.
  succeeded(ungrantable, true);
  EXPECT_EQ(calendar->currentCalendarDay(), 0);

  const auto gifts = Service::Get<GiftService>();
  // All listed gifts get the failing record, so the test need not know which one is due.
  for (const auto& gift : gifts->GetCurrentAndFutureGifts()) gift->giftRewardData = ungrantable;
  Show(*gifts);
  Player().Tap("NivoraClaimGiftPopup/Claim");
  ExpectClosed("closed");
  EXPECT_TRUE(gifts->HasPopupForLocation(PopupLocation::Room));
  succeeded(ungrantable, true);
  EXPECT_TRUE(gifts->HasPopupForLocation(PopupLocation::Room));
}

TEST_F(PrizesTest, TheLivesCounterCountsDownToTheNextLifeOrTheEndOfUnlimitedOnes) {
  TopHudController::instance()->ApplyHudElements(Inventory().get(), HudElement::Lives);
  Player().WaitForText("Full");
  Inventory()->ConsumeLife();
  Player().WaitForText("24:57");
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so the text awaited next is the one a second
  // later.
  Inventory()->GainUnlimitedLives(3725);
  Player().WaitForText("01:02:04");
  // Takes 3720 of the 3725 seconds, and the wait runs through the rest. The 62 minutes also
  // outlast the 24:57 left for the used life, so the counter is back at 5 when the unlimited time
  // ends.
  PassTime(TimeSpan::FromSeconds(3720));
  Player().WaitForText("Full");
  EXPECT_EQ(TopHudController::instance()->LivesHud()->CounterValue(), 5);
}

TEST_F(PrizesTest, AWinsStarLandsOnTheCounterAndThenGoes) {
  const auto star = Instantiate(Assets::Get<WinPopupStarAnimation>("WinPopupStar"),
                                WindowManager::Instance()->canvas->transform);
  const Ref<Transform> picture = star->transform->Find("Star");
  // Stays at -1, outside the tolerance of 0.4, if the listener is never called. The distance has
  // to be measured inside the listener, since the star is gone by the time the wait ends.
  float missedBy = -1;
  star->AddOnAnimationCompleteListener([&] {
    missedBy = Length(picture->Position() -
                      TopHudController::instance()->StarsHud()->hudAnimationTarget()->Position());
  });
  star->PrepareAndLaunchAnimation();
  Player().WaitUntil("the star to go", [&] { return !star; });
  EXPECT_NEAR(missedBy, 0, 0.4f);
}

TEST_F(PrizesTest, AWindowsOpeningAndClosingCanBeAwaited) {
  // Nothing else here asks for the popup: creating the operation opens it. The closing operation
  // only waits, and the tap on Claim closes the window.
  const OpenScreenAsyncOperation opening("NivoraClaimGiftPopup",
                                         OpenScreenAsyncOperation::AwaitConfiguration::OnShown);
  Player().WaitUntil("the popup", [&] { return opening.AsTask().IsDone(); });
  const CloseScreenAsyncOperation closing(opening.GetResult(),
                                          CloseScreenAsyncOperation::AwaitConfiguration::OnHide);
  EXPECT_FALSE(closing.AsTask().IsDone());
  Player().Tap("NivoraClaimGiftPopup/Claim");
  Player().WaitUntil("its closing", [&] { return closing.AsTask().IsDone(); });
  EXPECT_FALSE(opening.GetResult()->isActive());
}

}  // namespace
}  // namespace quillmoor
