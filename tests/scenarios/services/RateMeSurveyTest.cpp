/*
 * Plays the rate-me prompt through its real windows in a booted game, from the no to the survey,
 * the thanks and the coins. ReachTheSurvey is the common way in, the tests tick reasons and
 * submit, and TakeTheCoins waits out the prize popup. The two tests leave the thanks by different
 * doors, Claim and the back key. Both compare the balance with one read beforehand, so a prize
 * paid twice shows as 1000 coins more instead of 500.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/meta/world/MetaGameController.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ServiceSaveData.h"
#include "game/services/rateme/RateMeService.h"
#include "game/startup/boot/Service.h"
#include "local/LocalServices.h"
#include "local/analytics/AnalyticsCollector.h"
#include "local/server/Server.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

/// The rate-me chain with the survey, from a no to the coins.
class RateMeSurveyTest : public ScenarioTest {
 protected:
  void ReachTheSurvey() {
    BootIntoTheVillage();
    const auto service = RateMeService::Instance;
    // The flag must be on before the popup is displayed: RateMeTest, which leaves it alone, is led
    // through the NivoraRateMeGeneric window instead. Raising level 6 as an event spares the test
    // from playing levels; 5 would not bring the prompt up.
    service->GetConfig()->rateMeV2Enabled = true;
    MetaGameController::OnMatch3PlayerLevelCalculated.Raise(6);
    ASSERT_TRUE(service->HasPopupForLocation(PopupLocation::Room));
    service->DisplayPopup({});
    Player().Tap("QuillmoorRateMePopup/No");
    Player().Tap("QuillmoorRateMeHelpUsPopup/Survey");
    Player().WaitFor("QuillmoorRateMeSurveyElementsPopup");
  }
  static Ref<SceneObject> Reason(std::string_view name) {
    // The survey must be open and hold an object of that name, because front() on an empty result
    // is undefined.
    return Onlooker::Find(fmt::format("QuillmoorRateMeSurveyElementsPopup/{}", name)).front();
  }
  static bool Interactable(std::string_view name) {
    const auto object = Reason(name);
    // Toggle is tried first and Button is the fallback, so one helper serves both kinds of
    // control. The object must carry one of the two, since the button is used without a check.
    if (const auto toggle = object->GetComponent<Toggle>()) return toggle->interactable;
    return object->GetComponent<Button>()->interactable;
  }
  /// Through the prize popup, until the thanks has closed.
  void TakeTheCoins() {
    Player().WaitFor("GrantRewardPopup");
    Game().StepSeconds(3);
    // A point on the screen is tapped, not a named control, once the popup has had three seconds.
    Game().Tap({200, 300});
    Player().WaitUntilGone("QuillmoorRateMeRewardPopup");
    Game().StepSeconds(1);
  }
  static int Coins() { return Service::Get<InventoryService>()->coins(); }
  static std::vector<Json> Interactions() {
    const auto& collector =
        local::LocalServices::Current().GetServer().Get<local::AnalyticsCollector>();
    std::vector<Json> chain;
    for (const Json& each : collector.Events("GameInteraction")) {
      // Events of other features are dropped but the order is kept, so an index into the result is
      // a place in this chain.
      if (each["event"]["featureId"].ToString() == "rate_game_v2") chain.push_back(each["event"]);
    }
    return chain;
  }
};

TEST_F(RateMeSurveyTest, SubmitNeedsTwoReasonsAFourthCannotBeTickedAndTheCoinsArriveOnce) {
  ReachTheSurvey();
  EXPECT_FALSE(Interactable("Submit"));
  Player().Tap("QuillmoorRateMeSurveyElementsPopup/Lives");
  EXPECT_FALSE(Interactable("Submit"));
  Player().Tap("QuillmoorRateMeSurveyElementsPopup/Levels");
  EXPECT_TRUE(Interactable("Submit"));
  Player().Tap("QuillmoorRateMeSurveyElementsPopup/Story");
  // Three reasons are ticked by now, so the others are locked. A ticked one stays usable, or the
  // player could not change their mind.
  EXPECT_FALSE(Interactable("Ads"));
  EXPECT_FALSE(Interactable("Other"));
  EXPECT_TRUE(Interactable("Story"));

  const int before = Coins();
  Player().Tap("QuillmoorRateMeSurveyElementsPopup/Submit");
  // The save counts the survey as done already here, before the prize has been claimed.
  EXPECT_TRUE(Service::Get<MemoryCard>()->rateMeServiceSaveData->userWasRatedOrSurvey);
  Player().Tap("QuillmoorRateMeRewardPopup/Claim");
  TakeTheCoins();
  EXPECT_EQ(Coins(), before + 500);

  // Events arrive some time after the taps, hence the wait. Index 5 is the sixth event of the
  // chain, and it joins the three answers with commas.
  Player().WaitUntil("the survey's answers", [] { return Interactions().size() >= 7; });
  const Json submitted = Interactions().at(5);
  EXPECT_EQ(submitted["subFeatureId"].ToString(), "survey");
  EXPECT_EQ(submitted["description"].ToString(), "out_of_lives, levels_too_hard, story_slow");
}

TEST_F(RateMeSurveyTest, TheBackKeyOnTheThanksClaimsTheCoinsOnce) {
  ReachTheSurvey();
  Player().Tap("QuillmoorRateMeSurveyElementsPopup/Lives");
  Player().Tap("QuillmoorRateMeSurveyElementsPopup/Other");
  Player().Tap("QuillmoorRateMeSurveyElementsPopup/Submit");
  Player().WaitFor("QuillmoorRateMeRewardPopup");
  // Read with the thanks already open: coins paid by Submit itself would be in this figure and the
  // last check would fail. The second back press must add nothing.
  const int before = Coins();
  Game().PressBack();
  Game().PressBack();
  TakeTheCoins();
  EXPECT_EQ(Coins(), before + 500);
}

}  // namespace
}  // namespace quillmoor
