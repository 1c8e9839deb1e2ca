#include "engine/json/Json.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/InputField.h"
#include "game/backend/apple/SignInWithAppleService.h"
#include "game/backend/deletion/AccountDeletionPopups.h"
#include "game/services/support/DUROVIHelpshiftDelegates.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "scenarios/accounts/AccountsTest.h"

namespace quillmoor {
namespace {

namespace files = platform::files;

class AccountDeletionTest : public AccountsTest {
 protected:
  AccountDeletionTest() {
    engine::Settings::Set("device.platform", "apple");
    engine::Settings::Set("device.osVersion", "16.4");
  }

  /// Signs in with Apple from the title screen and confirms it.
  void SignInWithApple() {
    Player().Tap("SaveProgress");
    Player().Tap("SaveProgressBenefitsPopup/Apple");
    Player().Tap("NivoraSignInWithAppleBenefitsPopup/Connect");
    Player().Tap("AppleSignInSheet(Clone)/Sheet/Accept");
    Player().Tap("NivoraSignInWithAppleReconnectionSuccessfulPopup/Ok");
    ASSERT_TRUE(Service::Get<AbstractSignInWithAppleService>()->IsAuthorizedWithToken());
  }

  /// Through both confirmations to the number, which it types.
  void AskToDelete() {
    WindowManager::Instance()->NavigateTo("DUROVIAreYouSurePopup",
                                          MakeShared<WindowViewConfiguration>());
    Player().Tap("DUROVIAreYouSurePopup/Next");
    Player().Tap("DUROVIMoreInfoPopup/Yes");
    Player().WaitFor("DUROVIDeleteAccountPopup");
    Game().Step(30);
    const auto popup = WindowManager::Instance()
                           ->GetActiveWindow("DUROVIDeleteAccountPopup")
                           ->windowLogic.As<DUROVIDeleteAccountPopup>();
    const std::string number = popup->RandomNumber();
    ASSERT_EQ(number.size(), 4u);
    const auto field = popup->sceneObject->GetComponentInChildren<InputField>();
    const auto accept =
        popup->sceneObject->transform->Find("Panel/Buttons/Accept")->GetComponent<Button>();
    // Without its leading zeros, or short of a digit, it is not the number.
    const std::string shorter = std::to_string(std::stoi(number));
    field->SetText(shorter == number ? number.substr(1) : shorter);
    EXPECT_FALSE(accept->interactable);
    field->SetText(number);
    EXPECT_TRUE(accept->interactable);
    Player().Tap("DUROVIDeleteAccountPopup/Accept");
    // The fresh Apple log-in that gives a new code.
    Player().Tap("AppleSignInSheet(Clone)/Sheet/Accept");
  }

  static std::string SaveFile() {
    return QuillmoorConstants::JSON_PERSISTENT_FULL_PATH() + DUROVILoadingPopUp::SAVE_FILE;
  }
  static Ref<DUROVIHelpshiftDelegates> SupportDesk() {
    return GameManager::Instance()->helpshiftDelegates;
  }
};

TEST_F(AccountDeletionTest, TheRevokedAppleAccountAndTheConfirmationWipeTheDevice) {
  ReachHome(16);
  SignInWithApple();
  AskToDelete();
  Player().WaitUntil("the revoke request",
                     [] { return !Server().Requests("*/v1/revoke").empty(); });
  Game().StepSeconds(0.5);
  const auto revoke = Server().Requests("*/v1/revoke").back();
  const Json body = Json::Parse(revoke.body);
  EXPECT_EQ(revoke.body, Json::Object({{"bundleId", platform::Device::Profile().bundleId},
                                       {"authCode", body["authCode"].AsString()}})
                             .Dump());
  EXPECT_FALSE(body["authCode"].AsString().empty());
  EXPECT_TRUE(files::Exists(SaveFile()));

  SupportDesk()->userRepliedToConversation("Yes, 1 please");
  Player().WaitFor("DUROVISuccessPopUp");
  EXPECT_FALSE(files::FolderExists(QuillmoorConstants::JSON_PERSISTENT_FULL_PATH()));
  EXPECT_TRUE(platform::Preferences::Keys().empty());
  SupportDesk()->helpshiftSessionEnded();  // Heard by nobody now.
  Game().StepSeconds(1);
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow("DUROVIFailurePopUp"));
}

TEST_F(AccountDeletionTest, ARefusedRevokeDeletesNothing) {
  ReachHome(16);
  SignInWithApple();
  Server().InjectFault("*/v1/revoke", local::Fault::Status(500));
  AskToDelete();
  Player().WaitFor("DUROVIFailurePopUp");
  EXPECT_TRUE(files::Exists(SaveFile()));
}

TEST_F(AccountDeletionTest, CarrierDataIsNotEnough) {
  ReachHome(16);
  platform::Device::Profile().reachability = platform::Reachability::CarrierData;
  WindowManager::Instance()->NavigateTo("DUROVIAreYouSurePopup",
                                        MakeShared<WindowViewConfiguration>());
  Player().Tap("DUROVIAreYouSurePopup/Next");
  Player().WaitFor("DUROVIFailurePopUp");
  EXPECT_TRUE(files::Exists(SaveFile()));
}

TEST_F(AccountDeletionTest, APlayerWithoutAccountsIsWipedAtOnce) {
  ReachHome(16);
  const auto delegates = SupportDesk();
  WindowManager::Instance()->NavigateTo("DUROVILoadingPopUp",
                                        MakeShared<WindowViewConfiguration>());
  Player().WaitFor("DUROVISuccessPopUp");
  EXPECT_FALSE(files::Exists(SaveFile()));
  EXPECT_EQ(delegates->ConfirmedAccountDeletion.Count(), 0);
}

}  // namespace
}  // namespace quillmoor
