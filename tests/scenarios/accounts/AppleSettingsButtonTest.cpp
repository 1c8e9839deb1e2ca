/*
 * Scenario tests of the Apple button in the settings popup and of the login flow behind it, on an
 * emulated Apple device. Each test reaches home with an age, opens the settings and calls
 * Initialization and ShowButton on the hidden button itself. A sign-in then runs through the
 * benefits popup and Apple's sheet. Results are read from the button's label, the service's
 * authorization and the answers the flow gives to DisplayPopup's callback.
 */
#include "engine/ui/Ui.h"
#include "game/backend/apple/SignInWithAppleService.h"
#include "game/backend/flows/LoginFlows.h"
#include "game/backend/popups/SettingsLoginButtons.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/accounts/AccountsTest.h"

namespace quillmoor {
namespace {

class AppleSettingsButton : public AccountsTest {
 protected:
  AppleSettingsButton() {
    engine::Settings::Set("device.platform", "apple");
    engine::Settings::Set("device.osVersion", "16.4");
  }

  /// The settings popup's Apple button, which the popup itself keeps hidden.
  Ref<SettingsSIWALoginButton> OpenSettings() {
    WindowManager::Instance()->NavigateTo("NivoraSettingsPopup",
                                          MakeShared<WindowViewConfiguration>());
    Player().WaitFor("NivoraSettingsPopup");
    const auto popup = WindowManager::Instance()->GetActiveWindow("NivoraSettingsPopup");
    // The button's object is inactive at this point, so a search that leaves out inactive objects
    // would miss it.
    return popup->windowLogic->GetComponentInChildren<SettingsSIWALoginButton>(Inactive::Include);
  }
  /// The settings' Apple button, its benefits and Apple's own sheet, with the password that the
  /// first sign-in chooses.
  void SignInThroughTheSettings() {
    // Stops once the sheet is accepted. The success popup is left to the caller, because the flow
    // test needs it still open.
    Player().Tap("NivoraSettingsPopup/Apple");
    Player().Tap("NivoraSignInWithAppleBenefitsPopup/Connect");
    Player().WaitFor("Sheet/Password");
    Player().Type("hearth-pass");
    Player().Tap("AppleSignInSheet(Clone)/Sheet/Accept");
  }
  static std::string Label(const Ref<SettingsSIWALoginButton>& button) {
    return button->GetComponentInChildren<Text>(Inactive::Include)->GetText();
  }
  static Shared<AbstractSignInWithAppleService> Apple() {
    return Service::Get<AbstractSignInWithAppleService>();
  }
};

TEST_F(AppleSettingsButton, SignsInThroughTheBenefitsPopupAndOutAgain) {
  // Thirteen is offered the button and twelve, in the last test, is not, so the two ages lie on
  // either side of the limit.
  ReachHome(13);
  const auto button = OpenSettings();
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->sceneObject->ActiveSelf());

  button->Initialization(Apple());
  button->ShowButton();
  EXPECT_EQ(Label(button), "Sign in with Apple");
  SignInThroughTheSettings();
  Player().Tap("NivoraSignInWithAppleReconnectionSuccessfulPopup/Ok");
  ASSERT_TRUE(Apple()->IsAuthorizedWithToken());
  EXPECT_EQ(Label(button), "Sign out of Apple");

  // Signing out says so; a player who signed in before is offered the same sign-in.
  Player().Tap("NivoraSettingsPopup/Apple");
  Player().WaitFor("NivoraSignInWithAppleLogoutPopup");
  EXPECT_FALSE(Apple()->IsAuthorizedWithToken());
  EXPECT_EQ(Label(button), "Sign in with Apple");
}

// The Apple flow, shown by the popup queue while it waits, tells the queue once, when the player
// confirms; its close leaves it waiting.
TEST_F(AppleSettingsButton, TheSignInsSuccessTellsTheQueueOnceWhenConfirmed) {
  ReachHome(13);
  Shared<SignInWithAppleLoginFlow> flow;
  // Subscribed before the sign-in, because the test gets hold of the flow only through the event
  // that announces its start.
  SignInWithAppleLoginFlow::OnSignInWithAppleLoginFlowStarted.Add(
      nullptr, [&flow](Shared<SignInWithAppleLoginFlow> started) { flow = started; });
  const auto button = OpenSettings();
  button->Initialization(Apple());
  button->ShowButton();
  SignInThroughTheSettings();
  Player().WaitFor("NivoraSignInWithAppleReconnectionSuccessfulPopup/Ok");
  // The handler refers to a local variable of this test while the event is static, so it must be
  // gone before the test returns.
  SignInWithAppleLoginFlow::OnSignInWithAppleLoginFlowStarted.Clear();
  ASSERT_TRUE(flow);
  bool completed = false;
  flow->OnSignInWithAppleLoginFlowComplete.Add(
      nullptr, [&](Shared<ISignInWithAppleLoginFlow>) { completed = true; });
  std::vector<bool> answers;
  // Each call of the callback adds one entry, so the size tells how often the queue was told and
  // the entries tell what.
  flow->DisplayPopup([&answers](bool endSequence) { answers.push_back(endSequence); });
  Player().Tap("NivoraSignInWithAppleReconnectionSuccessfulPopup/Close");
  Game().StepSeconds(1);
  EXPECT_TRUE(answers.empty()) << "the close leaves it waiting";
  // The queue shows the flow a second time with a new callback. Exactly one answer after Ok means
  // that the callback from the first showing is not called as well.
  flow->DisplayPopup([&answers](bool endSequence) { answers.push_back(endSequence); });
  Player().Tap("NivoraSignInWithAppleReconnectionSuccessfulPopup/Ok");
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(completed);
  // Acts as a second press of the confirmation; the count has to stay at 1.
  flow->OnConfirmationPopupHasBeenPressed();
  EXPECT_EQ(answers.size(), 1u) << "once";
}

TEST_F(AppleSettingsButton, AChildIsNotOffered) {
  ReachHome(12);
  const auto button = OpenSettings();
  ASSERT_TRUE(button);
  // ShowButton comes before Initialization here, the reverse of the other tests, and the button
  // must stay hidden in this order too.
  button->ShowButton();
  button->Initialization(Apple());
  EXPECT_FALSE(button->sceneObject->ActiveSelf());
}

}  // namespace
}  // namespace quillmoor
