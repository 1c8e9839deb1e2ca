/*
 * Plays levels with a local ad network and checks when a rewarded film or an interstitial appears,
 * what it grants, and what is stored and reported afterwards. Losing a level on purpose leads past
 * the extender to the extra-moves offer or, if that is withheld, to the retry popup; winning one
 * leads back to the village, with or without an interstitial. Results are read from the inventory,
 * the daily counters in the preferences, the mediation's own counters and the events that reach
 * the analytics collector. Events can take a while to arrive, so the tests step until they are
 * there.
 */
#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/system/Settings.h"
#include "game/audio/AudioManager.h"
#include "game/backend/consent/CCPAService.h"
#include "game/economy/inventory/BoostQuantity.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/ads/AdsService.h"
#include "game/services/tracking/AppTrackingTransparencyService.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeConstants.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "local/LocalServices.h"
#include "local/analytics/AnalyticsCollector.h"
#include "local/server/Server.h"
#include "platform/ads/AdMediation.h"
#include "platform/ads/AdNetwork.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"
#include "scenarios/LevelTest.h"
#include "scenarios/services/Heard.h"

namespace quillmoor {
namespace {

using engine::Settings;

/// The game's ads over the stand-in network, which fills here only when a test asks it to.
class AdsTest : public LevelTest {
 protected:
  void SetUp() override {
    // This runs before the test's body, so a test can still change the network's behaviour as long
    // as it does so before it boots.
    Settings::Set("ads.network.fill", "yes");
    Settings::Set("ads.network.seconds", "2");
  }
  /// Plays the next level and loses it, up to the first popup after the extender.
  void LoseTheNextLevel() {
    TapIntoTheNextLevel();
    Level().WaitForStableBoard();
    // With one move left, the best move made next is the last one, so the level is lost without
    // being played through.
    Manager()->LoseCondition().As<LoseMoves>()->SetRemainingMoves(1);
    Level().MakeBestMove();
    Player().Tap("NivoraExtenderScreen/Close");
  }
  static int ExtraMoves() {
    return Service::Get<InventoryService>()
        ->GetBoostQuantity(QuillmoorConstants::EXTRA_MOVES_BOOST_NAME)
        ->boostCount;
  }
  /// The music's volume on the game's mixer: low while an ad is on screen.
  static float MusicVolume() {
    // Reads -1000 if the mixer has no such parameter. That value is not lower than itself, so the
    // checks that an ad turns the music down would fail then instead of passing by chance.
    return engine::Assets::Get<engine::AudioMixer>(AudioManager::NIVORA_MIXER_LOOKUP_KEY)
        ->GetFloat("MXVolume")
        .value_or(-1000);
  }
  // Returns the events received so far as a copy, so callers ask again after stepping.
  static std::vector<engine::Json> Processes() {
    return local::LocalServices::Current().GetServer().Get<local::AnalyticsCollector>().Events(
        "AdProcess");
  }
};

TEST_F(AdsTest, WatchingTheOfferedAdToItsEndGrantsTheMovesForTheRetry) {
  // No interstitial before the retry. A new player's first run has the child-directed units: the
  // age is entered after the ads start.
  Settings::Set("ads.network.capped", "qm_is_level,qmk_is_level");
  BootIntoTheVillage();
  // Read before the loss, so the grant is checked as a difference of 5, whatever the player starts
  // with.
  const int before = ExtraMoves();
  LoseTheNextLevel();
  Player().WaitFor("NivoraExtraMovesAdsPopup");
  Player().WaitForText("+5 moves");
  Player().Tap("Watch");
  Player().WaitFor("StandInRewardedAd");
  Player().WaitFor("NivoraRetryPopup");
  EXPECT_EQ(ExtraMoves(), before + 5);
  // One film raises two counters, its placement's and the day's total, and leaves the
  // interstitials' at zero.
  EXPECT_EQ(platform::Preferences::GetInt("ads.numAdsSeenToday.OutOfMoves"), 1);
  EXPECT_EQ(platform::Preferences::GetInt("ads.numAdsSeenToday.Interstitial"), 0);
  EXPECT_EQ(platform::Preferences::GetInt("ads.numAdsSeenToday"), 1);
  EXPECT_EQ(platform::AdMediation::Current().metaData.at("is_child_directed"), "false");

  // The show is reported once, with its steps from the request to the reward.
  const auto shows = [] {
    // Keeps the processes that got as far as a show; the others have a null showStep, as a
    // declined offer does.
    std::vector<engine::Json> found;
    for (const auto& each : Processes()) {
      if (!each["event"]["showStep"].IsNull()) found.push_back(each["event"]);
    }
    return found;
  };
  ASSERT_TRUE(StepUntil([&] { return !shows().empty(); }, 10));
  const engine::Json process = shows().at(0);
  EXPECT_EQ(shows().size(), 1u);
  EXPECT_EQ(process["trigger"]["triggerId"], "OutOfMoves");
  EXPECT_EQ(process["trigger"]["adType"], "Rewarded");
  EXPECT_EQ(process["requestStep"]["result"], "Fill");
  EXPECT_EQ(process["loadStep"]["result"], "Loaded");
  EXPECT_EQ(process["opportunityStep"]["userActionResult"], "WatchAd");
  EXPECT_EQ(process["showStep"]["result"], "Complete");
  EXPECT_FALSE(process["rewardStep"].IsNull());
  EXPECT_FALSE(process["suspectedCrash"].BoolOr());
}

TEST_F(AdsTest, ClosingTheAdEarlyGrantsNothingAndTheOfferStays) {
  BootIntoTheVillage();
  const int before = ExtraMoves();
  LoseTheNextLevel();
  Player().WaitFor("NivoraExtraMovesAdsPopup");
  // Taken before the ad as the level to return to. The later comparison is exact, so the second
  // stepped before it gives the mixer time to be restored.
  const float sound = MusicVolume();
  Player().Tap("Watch");
  Player().WaitFor("StandInRewardedAd");
  EXPECT_LT(MusicVolume(), sound);
  Player().Tap("Skip");
  Player().WaitUntilGone("StandInRewardedAd");
  Game().StepSeconds(1);
  EXPECT_EQ(MusicVolume(), sound);
  EXPECT_TRUE(Onlooker::Sees("NivoraExtraMovesAdsPopup"));
  // A film that was broken off neither grants moves nor counts towards the day's total.
  EXPECT_EQ(ExtraMoves(), before);
  EXPECT_EQ(platform::Preferences::GetInt("ads.numAdsSeenToday"), 0);

  // Declining goes on to the retry.
  Player().Tap("NoThanks");
  Player().WaitFor("NivoraRetryPopup");
}

TEST_F(AdsTest, DecliningTheOfferIsReportedOnceAsAnExit) {
  BootIntoTheVillage();
  LoseTheNextLevel();
  Player().WaitFor("NivoraExtraMovesAdsPopup");
  Player().Tap("NoThanks");
  Player().WaitFor("NivoraRetryPopup");
  const auto exits = [] {
    std::vector<engine::Json> found;
    for (const auto& each : Processes()) {
      const engine::Json& event = each["event"];
      // Picks out this placement's processes that ended with the player leaving, so a process with
      // another trigger or result does not disturb the count.
      if (event["trigger"]["triggerId"] == "OutOfMoves" &&
          event["opportunityStep"]["userActionResult"] == "Exit") {
        found.push_back(event);
      }
    }
    return found;
  };
  ASSERT_TRUE(StepUntil([&] { return !exits().empty(); }, 10));
  // The first report has arrived by now; two more seconds give a duplicate time to arrive before
  // the reports are counted.
  Game().StepSeconds(2);
  ASSERT_EQ(exits().size(), 1u);
  EXPECT_TRUE(exits().at(0)["showStep"].IsNull());
  EXPECT_TRUE(exits().at(0)["rewardStep"].IsNull());
}

TEST_F(AdsTest, AfterAPurchaseNoInterstitialFollowsAWin) {
  BootIntoTheVillage();
  // The reset is called directly, without buying anything. Its task has to finish before the level
  // is won, or the win could still be judged by the earlier configuration.
  const Task<> reset = Service::Get<AdsService>()->TryResetEndOfLevelInterstitialConfig();
  ASSERT_TRUE(Game().StepUntil([&] { return reset.IsDone(); }, 5));
  TapIntoTheNextLevel();
  Level().WaitForStableBoard();
  // Ends the level as won without playing it.
  Manager()->logic->ChangeStateToWinGame();
  Player().Tap("WinPopup/Scrim");
  Player().WaitForScene("2_Metagame");
  Game().StepSeconds(2);
  // A first win is otherwise followed by an interstitial, as the cooldown test shows, so its
  // absence here comes from the reset.
  EXPECT_FALSE(Onlooker::Sees("StandInInterstitialAd"));
  EXPECT_EQ(platform::Preferences::GetInt("ads.numAdsSeenToday.Interstitial"), 0);
}

TEST_F(AdsTest, AChildIsOfferedNoAdAndTheNetworkLoadsNothing) {
  Boot();
  // Keys 1 and 0 enter an age of 10 at the gate, so the player is a child from the first start.
  for (const std::string_view name : {"Accept", "Key1", "Key0", "Confirm"}) Player().Tap(name);
  Player().Tap("Start");
  Player().WaitForScene("2_Metagame");
  TakeTheWelcomeReward();
  LoseTheNextLevel();
  Player().WaitFor("NivoraRetryPopup");
  EXPECT_FALSE(Onlooker::Sees("NivoraExtraMovesAdsPopup"));
  EXPECT_EQ(platform::AdMediation::Current().metaData.at("is_child_directed"), "true");
  // More than a missing popup: the network must not even be asked to load a film in advance.
  EXPECT_EQ(platform::AdMediation::Current().loads, 0);
  EXPECT_EQ(platform::AdMediation::Current().shows, 0);
  EXPECT_FALSE(platform::AdMediation::Current().qualityStarted);
}

TEST_F(AdsTest, OutOfLivesAFilmBuysALife) {
  BootIntoTheVillage();
  // The lives have to be used up before NextLevel is tapped, since with lives left that button
  // leads on to the level.
  const auto inventory = Service::Get<InventoryService>();
  while (inventory->currentLives() > 0) inventory->ConsumeLife();
  Player().Tap("NextLevel");
  Player().WaitFor("NivoraOutOfLivesPopup");
  Player().Tap("WatchAd");
  Player().WaitFor("StandInRewardedAd");
  Player().WaitUntilGone("NivoraOutOfLivesPopup");
  EXPECT_EQ(inventory->currentLives(), 1);
  EXPECT_EQ(platform::Preferences::GetInt("ads.numAdsSeenToday.OutOfLives"), 1);
  // The film's steps and its reward reach the collector.
  EXPECT_TRUE(StepUntil([] {
    return CollectorHas("AppAd") && CollectorHas("ItemAction", [](const engine::Json& event) {
             return event["action"].ToString() == "AdsBonus" &&
                    CustomOf(event, "sub_category") == "out_of_lives";
           });
  }));
}

/// Whether the collector has an ad's reward reported from that place.
bool HeardAdReward(std::string_view place) {
  // An ad's reward arrives as an ItemAction event with the action AdsBonus, and its sub_category
  // names the place, for example out_of_lives.
  return CollectorHas("ItemAction", [place](const engine::Json& event) {
    return event["action"].ToString() == "AdsBonus" && CustomOf(event, "sub_category") == place;
  });
}

// The moves a film gave for the retry are reported as used once the retry's first pieces go.
TEST_F(AdsTest, TheMovesOfAFilmAreReportedUsedOnceTheRetryBegins) {
  Settings::Set("ads.network.capped", "qm_is_level,qmk_is_level");
  BootIntoTheVillage();
  LoseTheNextLevel();
  Player().WaitFor("NivoraExtraMovesAdsPopup");
  Player().Tap("Watch");
  Player().WaitFor("StandInRewardedAd");
  Player().WaitFor("NivoraRetryPopup");
  // The moves are already in the inventory at this point, but their report waits for play to
  // begin: the same question is answered with yes after the retry's first move.
  EXPECT_FALSE(HeardAdReward("starting_moves"));
  Player().Tap("NivoraRetryPopup/Play");
  Level().WaitForStableBoard();
  PlayBestMove();
  EXPECT_TRUE(StepUntil([] { return HeardAdReward("starting_moves"); }));
  // Each bonus move is also a boost used, reported on the moves' own resource.
  const auto& collector =
      local::LocalServices::Current().GetServer().Get<local::AnalyticsCollector>();
  // Five moves from the film make five separate events. The resource is compared too, because the
  // action Use alone could also match another boost.
  EXPECT_EQ(std::ranges::count_if(collector.Events("ItemAction"),
                                  [](const engine::Json& each) {
                                    return each["event"]["action"].ToString() == "Use" &&
                                           FirstResourceOf(each["event"]) == "starting_moves";
                                  }),
            5);
  EXPECT_FALSE(Logged("without a resource"));
}

// A film watched on the pre-level popup grants its boost and is reported with its place.
TEST_F(AdsTest, AFilmBeforeALevelIsReportedWithItsPlace) {
  BootIntoTheVillage();
  const auto card = Service::Get<MemoryCard>();  // Past the levels that offer no film first.
  // Marks levels 0 to 5 without playing them, so that the next level's popup has a film to offer.
  for (int level = 0; level < 6; ++level)
    card->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", level, 1, 0);
  Player().Tap("NextLevel");
  Player().WaitFor("NivoraPreLevelPopup");
  Player().Tap("NivoraPreLevelPopup/WatchAd");
  Player().WaitFor("StandInRewardedAd");
  Level().WaitForStableBoard();
  EXPECT_EQ(KelvaneUtils::GetNumSpecialsOnBoard(), 2) << "the film's bomb and line on the board";
  // Both the reward and the film's own steps have to arrive. They are checked together at each
  // step, so their order does not matter.
  EXPECT_TRUE(
      StepUntil([] { return HeardAdReward("pre_level_ad_offer") && CollectorHas("AppAd"); }));
}

TEST_F(AdsTest, OnTheOtherPhoneTheTrackingQuestionIsAskedOnceOfAnOlderPlayer) {
  Settings::Set("device.platform", "apple");
  // Two starts are needed. In the first the age is entered only along the way; the second begins
  // with the stored age and can ask.
  PlayAnEarlierStart([this] {
    Player().WaitForFirstWindow();
    EXPECT_FALSE(Onlooker::Sees("TrackingPermissionSheet")) << "the age is not known yet";
    EnterTheVillage();
    TakeTheWelcomeReward();
  });
  Launch();
  Player().WaitFor("TrackingPermissionSheet");
  Player().Tap("Allow");
  Player().WaitUntilGone("TrackingPermissionSheet");
  const auto& collector =
      local::LocalServices::Current().GetServer().Get<local::AnalyticsCollector>();
  ASSERT_TRUE(
      StepUntil([&] { return !collector.Events("AppleAdTrackingTransparency").empty(); }, 10));
  EXPECT_EQ(collector.Events("AppleAdTrackingTransparency")[0]["event"]["adTrackingStatus"],
            "Authorized");
  EXPECT_EQ(Service::Get<AppTrackingTransparencyService>()->currentAppTrackingStatus(),
            AppTrackingTransparencyService::TrackingStatus::Authorized);
}

TEST_F(AdsTest, WithoutFillNoAdIsOfferedAndTheRetryFollows) {
  // Replaces the yes from SetUp, and has to come before the boot to take effect from the start.
  Settings::Set("ads.network.fill", "no");
  BootIntoTheVillage();
  LoseTheNextLevel();
  Player().WaitFor("NivoraRetryPopup");
  EXPECT_FALSE(Onlooker::Sees("NivoraExtraMovesAdsPopup"));
}

/// What keeps the extra-moves offer away although a film is loaded.
enum class Refusal { OptedOut, Offline, AtThePlacementCap, AtTheDailyCap };

class AdsRefusalTest : public AdsTest, public testing::WithParamInterface<Refusal> {
 protected:
  // The device profile is reached through a static call and is not the test's own, so the
  // connection is restored here. TearDown also runs when a failed assertion has ended the body
  // early.
  void TearDown() override {
    platform::Device::Profile().reachability = platform::Reachability::LocalNetwork;
  }
};

TEST_P(AdsRefusalTest, NoExtraMovesAreOfferedAndTheRetryFollows) {
  const Refusal refusal = GetParam();
  if (refusal == Refusal::AtThePlacementCap || refusal == Refusal::AtTheDailyCap) {
    // Films seen earlier today, as a previous start stored them.
    // An hour before the game's clock starts.
    platform::Preferences::SetString(
        AdsService::kLastDayKey, TimeConstants::ToRoundTripString(engine::DateTime::Parse(
                                     "2027-03-01T09:00:00Z", engine::DateTimeStyle::Universal)));
    // Each case fills a single counter, so only one cap can be the reason: 3 films at this
    // placement with no total set, or a total of 12 with none at the placement. They are written
    // before the boot, like the day they belong to, so the service finds them when it starts.
    if (refusal == Refusal::AtThePlacementCap)
      platform::Preferences::SetInt(std::string(AdsService::kSeenTodayKey) + ".OutOfMoves", 3);
    else
      platform::Preferences::SetInt(AdsService::kSeenTodayKey, 12);
  }
  BootIntoTheVillage();
  // Opting out and losing the connection come after the village is reached, so the start itself
  // runs online and a film can be loaded by then.
  if (refusal == Refusal::OptedOut) CCPAService::SendConfirmation(false);
  if (refusal == Refusal::Offline)
    platform::Device::Profile().reachability = platform::Reachability::NotReachable;
  LoseTheNextLevel();
  Player().WaitFor("NivoraRetryPopup");
  EXPECT_FALSE(Onlooker::Sees("NivoraExtraMovesAdsPopup"));
}

// Runs the test once for each value listed. A new Refusal has to be added here as well as handled
// in the body, or it is not tested.
INSTANTIATE_TEST_SUITE_P(AdsTest, AdsRefusalTest,
                         testing::Values(Refusal::OptedOut, Refusal::Offline,
                                         Refusal::AtThePlacementCap, Refusal::AtTheDailyCap));

TEST_F(AdsTest, AWinIsFollowedByAnInterstitialButNoneWithinTheCooldown) {
  BootIntoTheVillage();
  const auto winTheNextLevel = [this] {
    TapIntoTheNextLevel();
    Level().WaitForStableBoard();
    Manager()->logic->ChangeStateToWinGame();
    Player().Tap("WinPopup/Scrim");
  };
  const float sound = MusicVolume();
  winTheNextLevel();
  Player().WaitFor("StandInInterstitialAd");
  EXPECT_LT(MusicVolume(), sound);
  Player().WaitUntilGone("StandInInterstitialAd");
  Player().WaitForScene("2_Metagame");
  EXPECT_EQ(MusicVolume(), sound);
  EXPECT_EQ(platform::Preferences::GetInt("ads.numAdsSeenToday.Interstitial"), 1);
  EXPECT_FALSE(Logged("without calling the TrackAdOpportunityResultForTrigger"))
      << "The interstitial's opportunity is tracked before it is shown.";

  // The second win follows directly, within the cooldown. Two extra seconds in the village leave
  // room for a late ad, and the stored count must stay at 1.
  winTheNextLevel();
  Player().WaitForScene("2_Metagame");
  Game().StepSeconds(2);
  EXPECT_FALSE(Onlooker::Sees("StandInInterstitialAd"));
  EXPECT_EQ(platform::Preferences::GetInt("ads.numAdsSeenToday.Interstitial"), 1);
}

}  // namespace
}  // namespace quillmoor
