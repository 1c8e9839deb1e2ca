/*
 * Drives the social log-in through its popups against a local server: the prompt at boot, the
 * prize, a later log-in, cancelling, refusals and the settings button. The tests reach the home
 * screen with ReachHome, connect through the fixture's helpers or by tapping, and then read the
 * outcome from the Facebook service, the save data and the open windows. Faults and settings have
 * to be in place before the step they are meant to disturb. Popup callbacks are gathered in lists,
 * so that a repeated call shows as well as a missing one.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "game/backend/flows/LoginFlows.h"
#include "game/backend/popups/SettingsLoginButtons.h"
#include "game/backend/social/FacebookService.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ServiceSaveData.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "local/accounts/AccountProviders.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "scenarios/accounts/AccountsTest.h"

namespace quillmoor {
namespace {

class SocialLogin : public AccountsTest {
 protected:
  // Writes the progression straight into the save, without playing. Levels count from 0, so
  // WinLevels(14) records 0 to 13, and a following WinLevels(15) updates those and adds level 14.
  static void WinLevels(int count) {
    for (int level = 0; level < count; ++level) {
      Service::Get<MemoryCard>()->planetProgression->AddOrUpdateProgression("Primary", "levelNodes",
                                                                            level, 3, 100);
    }
  }
  static Shared<FacebookService> Facebook() { return Service::Get<FacebookService>(); }
  static bool IsOpen(std::string_view window) {
    return bool(WindowManager::Instance()->GetActiveWindow(window));
  }
};

TEST_F(SocialLogin, ThePromptComesAfterFifteenLevelsAndItsPrizeOnlyOnce) {
  ReachHome(13);
  WinLevels(14);
  EXPECT_FALSE(Facebook()->HasPopupForLocation(PopupLocation::Boot));
  WinLevels(15);
  ASSERT_TRUE(Facebook()->HasPopupForLocation(PopupLocation::Boot));

  // Answering for itself is not enough: the service must also be found by the general search that
  // gathers the popups for boot.
  EXPECT_THAT(Service::Get<PopupService>()->GatherValidProvidersForLocation(PopupLocation::Boot),
              testing::Contains(std::static_pointer_cast<IPopupProvider>(Facebook())));

  // The queue is told once, when the prompt has gone.
  std::vector<bool> answers;
  Facebook()->DisplayPopup([&answers](bool endSequence) { answers.push_back(endSequence); });
  SignInFromTheBenefitsPopup();
  Player().Tap("Collect");
  Player().WaitFor("GrantRewardPopup");
  EXPECT_EQ(answers, std::vector<bool>{false});
  const auto save = Service::Get<MemoryCard>()->facebookServiceSaveData;
  EXPECT_TRUE(save->hasReceivedLoginPrize);
  // This flag is what a later log-out has to clear again, as the cancelling test checks.
  EXPECT_TRUE(save->shouldAttemptAutoLogIn);
  // Without the log-in the fifteen levels would still call for the prompt, so this shows that
  // being logged in overrides the count.
  EXPECT_FALSE(Facebook()->HasPopupForLocation(PopupLocation::Boot));  // Logged in now.
}

// A later log-in has its success popup alone. The popup queue, showing the flow while it waits,
// is told once, when the player confirms, and the flow then leaves the queue.
TEST_F(SocialLogin, ALaterLogInTellsTheQueueOnceWhenItsSuccessIsConfirmed) {
  ReachHome(13);
  // With the prize marked as received before connecting, the log-in takes the flow without a prize
  // and ends in the reconnection popup.
  Service::Get<MemoryCard>()->facebookServiceSaveData->hasReceivedLoginPrize = true;
  bool completed = false;
  // Gathers the providers afresh on each call and returns null when none is this flow, so it
  // serves both to fetch the flow and to show later that it has gone.
  const auto flowOf = [] {
    Shared<FacebookLoginWithoutPrizeFlow> flow;
    for (const auto& provider :
         Service::Get<PopupService>()->GatherValidProvidersForLocation(PopupLocation::Boot)) {
      if (const auto found = std::dynamic_pointer_cast<FacebookLoginWithoutPrizeFlow>(provider))
        flow = found;
    }
    return flow;
  };
  ConnectSocialNetwork();
  Player().WaitFor("NivoraFacebookReconnectionSuccessfulPopup");
  const auto flow = flowOf();
  ASSERT_TRUE(flow);
  // The listener is added before the confirmation is tapped, since completion is announced during
  // that tap.
  flow->OnFacebookLoginFlowComplete.Add(nullptr,
                                        [&](Shared<IFacebookLoginFlow>) { completed = true; });
  std::vector<bool> answers;
  flow->DisplayPopup([&answers](bool endSequence) { answers.push_back(endSequence); });
  Player().Tap("NivoraFacebookReconnectionSuccessfulPopup/Ok");
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(completed);
  EXPECT_FALSE(flowOf()) << "it has left the queue";
  EXPECT_FALSE(IsOpen("GrantRewardPopup"));
  // The shared pointer keeps the flow alive after it has left the queue, so a second confirmation
  // can be sent to it directly. The list must still hold one answer.
  flow->OnConfirmationPopupHasBeenPressed();
  EXPECT_EQ(answers.size(), 1u) << "once";
}

TEST_F(SocialLogin, TheKeptLogInIsForThePlayersAccountAlone) {
  ReachHome(13);
  ConnectSocialNetwork();
  Player().WaitFor("NivoraFacebookConnectionSuccessfulPopup");
  using std::filesystem::perms;
  const std::string session =
      platform::files::Join(platform::Folders::Data(), "device/social-network.json");
  // The whole mode is compared, so one additional bit for the group or for others fails the test.
  EXPECT_EQ(std::filesystem::status(session).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(SocialLogin, CancellingShowsTheErrorAndFreesThePopup) {
  ReachHome(13);
  ConnectSocialNetwork();
  Player().WaitFor("NivoraFacebookConnectionSuccessfulPopup");
  Player().Tap("Collect");
  Player().WaitFor("GrantRewardPopup");
  // The player has to be logged out again before the reconnect popup can be tried, and the log-out
  // must also clear the saved wish for an automatic log-in.
  Facebook()->LogOut(true);
  EXPECT_FALSE(Service::Get<MemoryCard>()->facebookServiceSaveData->shouldAttemptAutoLogIn);

  WindowManager::Instance()->Back();
  Player().WaitUntilGone("GrantRewardPopup");
  // The popup is opened directly and with an empty configuration, so no listener is handed to it.
  WindowManager::Instance()->NavigateTo("NivoraFacebookReconnectPopup",
                                        WindowViewConfiguration::With({}));
  Player().Tap("NivoraFacebookReconnectPopup/Connect");
  Player().Tap("Cancel");
  Player().WaitForText("We could not sign you in. Please try again later.");
  Player().Tap("DialogPopup/Yes");
  // The popup has to respond to its Close button again once the error is dismissed; one still
  // waiting for the log-in would stay open.
  Player().Tap("NivoraFacebookReconnectPopup/Close");
  Player().WaitUntilGone("NivoraFacebookReconnectPopup");
}

TEST_F(SocialLogin, AnotherPlayersPasswordIsRefusedAndLeavesTheAccountAsItWas) {
  // The account's owner signed in before, on another computer, and chose the password.
  const auto signIn = [](std::string password, std::string name) {
    // Posts to the token endpoint without going through the game and returns the HTTP status. The
    // user id is the one the game signs in with, so both sides deal with the same account.
    return Server()
        .Handle({.method = "POST",
                 .host = "social.quillmoor.test",
                 .path = "/oauth/token",
                 .body = engine::Json::Object(
                             {{"userId", kSocialUser}, {"name", name}, {"password", password}})
                             .Dump()})
        .response.status;
  };
  ReachHome(13);
  ASSERT_EQ(signIn("owners-own", "Robin Ash"), 200);
  ConnectSocialNetwork("a-guess");
  Player().WaitForText("We could not sign you in. Please try again later.");
  EXPECT_FALSE(Facebook()->IsLoggedIn());
  // The refused attempt carried its own password, so both the stored name and the owner's password
  // are checked for having survived it.
  EXPECT_EQ(Server().Get<local::SocialGraph>().NameOf(kSocialUser), "Robin Ash");
  EXPECT_EQ(signIn("owners-own", "Robin Ash"), 200);
}

TEST_F(SocialLogin, ABackendThatRefusesTheAccountFreesThePopup) {
  ReachHome(13);
  // Linking the account and logging in with it are both made to fail, so neither request offers
  // the game a way round the refusal.
  Server().InjectFault("*/Client/LinkFacebookAccount",
                       local::Fault::Status(400, R"({"errorCode": 1013, "errorMessage": "no"})"));
  Server().InjectFault("*/Client/LoginWithFacebook",
                       local::Fault::Status(400, R"({"errorCode": 1013, "errorMessage": "no"})"));
  ConnectSocialNetwork();
  Player().WaitForText("We could not sign you in. Please try again later.");
  Player().Tap("DialogPopup/Yes");
  Player().Tap("NivoraFacebookBenefitsPopup/Close");
  Player().WaitUntilGone("NivoraFacebookBenefitsPopup");
}

TEST_F(SocialLogin, ASocialNetworkThatNeverStartedFailsAtOnce) {
  // Set ahead of ReachHome, so that the setting is already there when the social network is
  // started.
  Settings::Set("social.initFails", "true");
  ReachHome(13);
  int failures = 0;
  Facebook()->OnNivoraFBLogInFailure.AddOwnerless([&] { ++failures; });
  Player().Tap("SaveProgress");
  Player().Tap("Social");
  // No credentials are entered after this tap: the error has to follow from Connect itself.
  Player().Tap("NivoraFacebookBenefitsPopup/Connect");
  Player().WaitForText("We could not sign you in. Please try again later.");
  // Exactly one report is expected, so a failure announced twice is caught as well as a silent
  // one.
  EXPECT_EQ(failures, 1);
  Player().Tap("DialogPopup/Yes");
  Player().Tap("NivoraFacebookBenefitsPopup/Close");
  Player().WaitUntilGone("NivoraFacebookBenefitsPopup");
}

TEST_F(SocialLogin, TheSettingsButtonConnectsAndDisconnects) {
  ReachHome(13);
  WindowManager::Instance()->NavigateTo("NivoraSettingsPopup",
                                        MakeShared<WindowViewConfiguration>());
  Player().Tap("NivoraSettingsPopup/Social");
  Player().WaitFor("NivoraFacebookBenefitsPopup/Connect");
  // The popup tells the button that opened it about the log-in.
  const auto benefits = WindowManager::Instance()->GetActiveWindow("NivoraFacebookBenefitsPopup");
  EXPECT_TRUE(benefits->windowViewConfiguration->Get("IFacebookLoginListener")
                  .As<Ref<SettingsFacebookLoginButton>>());
  SignInFromTheBenefitsPopup();
  Player().Tap("Collect");
  Player().WaitFor("GrantRewardPopup");
  // The reward is given three seconds on screen before a tap at a fixed point dismisses it.
  Game().StepSeconds(3);
  Game().Tap({200, 300});
  Player().WaitUntilGone("GrantRewardPopup");
  Player().WaitForText("Connected");
  // The same button now works the other way: while connected, a tap logs the player out and the
  // label changes to Reconnect.
  Player().Tap("NivoraSettingsPopup/Social");
  Player().WaitForText("Reconnect");
  EXPECT_FALSE(Facebook()->IsLoggedIn());
}

TEST_F(SocialLogin, AChildSeesNoWayToConnect) {
  ReachHome(12);
  // Twenty levels are well past the fifteen that bring the prompt after ReachHome(13), so a lack
  // of progress cannot explain its absence here.
  WinLevels(20);
  Game().Step(10);
  EXPECT_FALSE(Facebook()->HasPopupForLocation(PopupLocation::Boot));
  EXPECT_FALSE(IsOpen("SaveProgressBenefitsPopup"));
  Player().WaitUntilGone("SaveProgress");
}

}  // namespace
}  // namespace quillmoor
