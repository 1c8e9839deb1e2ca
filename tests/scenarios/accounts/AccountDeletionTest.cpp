/*
 * Scenario tests of deleting an account on an emulated Apple device, from the confirmation popups
 * to the wiped save folder and preferences. The fixture signs in with Apple and walks the popups
 * up to the revoke request, which the local server receives; a reply from support then completes
 * the deletion. Other tests open DUROVILoadingPopUp directly to reach the wipe without those
 * steps. Undeletable blocks deletion in the file system itself, so that a wipe can be made to fail
 * in part.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/json/Json.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/InputField.h"
#include "game/backend/apple/SignInWithAppleService.h"
#include "game/backend/deletion/AccountDeletionPopups.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/support/DUROVIHelpshiftDelegates.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "scenarios/accounts/AccountsTest.h"

namespace quillmoor {
namespace {

namespace files = platform::files;

class AccountDeletionTest : public AccountsTest {
 protected:
  // Set in the constructor, so that both values are in place before a test boots the game.
  AccountDeletionTest() {
    engine::Settings::Set("device.platform", "apple");
    engine::Settings::Set("device.osVersion", "16.4");
  }

  /// Signs in with Apple from the title screen and confirms it.
  void SignInWithApple() {
    Player().Tap("SaveProgress");
    Player().Tap("SaveProgressBenefitsPopup/Apple");
    Player().Tap("NivoraSignInWithAppleBenefitsPopup/Connect");
    Player().WaitFor("Sheet/Password");
    Player().Type("hearth-pass");  // Chosen at the first sign-in.
    Player().Tap("AppleSignInSheet(Clone)/Sheet/Accept");
    Player().Tap("NivoraSignInWithAppleReconnectionSuccessfulPopup/Ok");
    // A failed ASSERT leaves only this helper, and the test that called it carries on.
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
    // The number differs from run to run, so it is read from the popup's logic rather than from a
    // constant.
    const std::string number = popup->RandomNumber();
    ASSERT_EQ(number.size(), 4u);
    const auto field = popup->sceneObject->GetComponentInChildren<InputField>();
    const auto accept =
        popup->sceneObject->transform->Find("Panel/Buttons/Accept")->GetComponent<Button>();
    // Without its leading zeros, or short of a digit, it is not the number.
    const std::string shorter = std::to_string(std::stoi(number));
    // The number "0042" gives "42", which is tried as it is. The number "4217" gives "4217" again,
    // so its first digit is dropped and "217" is tried. Either way the field holds something other
    // than the number, and Accept must stay disabled.
    field->SetText(shorter == number ? number.substr(1) : shorter);
    EXPECT_FALSE(accept->interactable);
    field->SetText(number);
    EXPECT_TRUE(accept->interactable);
    Player().Tap("DUROVIDeleteAccountPopup/Accept");
    // The fresh Apple log-in that gives a new code.
    Player().WaitFor("Sheet/Password");
    Player().Type("hearth-pass");  // Chosen at the first sign-in.
    Player().Tap("AppleSignInSheet(Clone)/Sheet/Accept");
  }

  static std::string SaveFile() {
    // Joined without adding a separator, so the folder path or the file name has to bring one.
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
  // The latest revoke request is the one examined, should there be several.
  const auto revoke = Server().Requests("*/v1/revoke").back();
  const Json body = Json::Parse(revoke.body);
  // The code is copied from the request itself, so this comparison fixes the form of the body,
  // these two fields and nothing more. The code's own value is covered only by the check that it
  // is not empty.
  EXPECT_EQ(revoke.body, Json::Object({{"bundleId", platform::Device::Profile().bundleId},
                                       {"authCode", body["authCode"].AsString()}})
                             .Dump());
  EXPECT_FALSE(body["authCode"].AsString().empty());
  // The revoke request alone deletes nothing; the save is still there until support's reply
  // arrives.
  EXPECT_TRUE(files::Exists(SaveFile()));

  SupportDesk()->userRepliedToConversation("Yes, 1 please");
  Player().WaitFor("DUROVISuccessPopUp");
  EXPECT_FALSE(files::FolderExists(QuillmoorConstants::JSON_PERSISTENT_FULL_PATH()));
  EXPECT_TRUE(platform::Preferences::Keys().empty());
  SupportDesk()->helpshiftSessionEnded();  // Heard by nobody now.
  Game().StepSeconds(1);
  // The session's end, coming after the success, must not turn the finished deletion into a
  // failure.
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow("DUROVIFailurePopUp"));
}

TEST_F(AccountDeletionTest, ARefusedRevokeDeletesNothing) {
  ReachHome(16);
  SignInWithApple();
  // Injected after the sign-in and before AskToDelete, whose last tap leads to the request that
  // this fault answers.
  Server().InjectFault("*/v1/revoke", local::Fault::Status(500));
  AskToDelete();
  Player().WaitFor("DUROVIFailurePopUp");
  EXPECT_TRUE(files::Exists(SaveFile()));
}

TEST_F(AccountDeletionTest, CarrierDataIsNotEnough) {
  ReachHome(16);
  // Changed only after ReachHome, so start-up still ran with the usual connection. The failure
  // then comes straight after the first Next, before a number or an Apple log-in is asked for.
  platform::Device::Profile().reachability = platform::Reachability::CarrierData;
  WindowManager::Instance()->NavigateTo("DUROVIAreYouSurePopup",
                                        MakeShared<WindowViewConfiguration>());
  Player().Tap("DUROVIAreYouSurePopup/Next");
  Player().WaitFor("DUROVIFailurePopUp");
  EXPECT_TRUE(files::Exists(SaveFile()));
}

TEST_F(AccountDeletionTest, APlayerWithoutAccountsIsWipedAtOnce) {
  ReachHome(16);
  // Fetched before the wipe and held, so that its listeners can still be counted afterwards.
  const auto delegates = SupportDesk();
  WindowManager::Instance()->NavigateTo("DUROVILoadingPopUp",
                                        MakeShared<WindowViewConfiguration>());
  Player().WaitFor("DUROVISuccessPopUp");
  EXPECT_FALSE(files::Exists(SaveFile()));
  // No listener is left waiting for a confirmation from support once the success popup is up.
  EXPECT_EQ(delegates->ConfirmedAccountDeletion.Count(), 0);
}

TEST_F(AccountDeletionTest, AWipedDeviceStaysEmptyUntilItsNextStartWhichIsItsFirst) {
  // The lambda is the run that wipes the device; Boot() below is the start after it.
  PlayAnEarlierStart([this] {
    Player().WaitForFirstWindow();
    Player().Tap("Accept");
    // Enters the age 16 key by key. ReachHome would do the same but calls Boot itself, which here
    // comes only after the lambda.
    for (const char* key : {"Key1", "Key6", "Confirm"}) Player().Tap(key);
    Player().WaitFor("HomeMain");
    WindowManager::Instance()->NavigateTo("DUROVILoadingPopUp",
                                          MakeShared<WindowViewConfiguration>());
    Player().WaitFor("DUROVISuccessPopUp");
    // What the rest of the run saves or sets reaches the disk no more.
    GameManager::Instance()->SaveGame(true);
    Game().StepSeconds(5);
    EXPECT_FALSE(files::FolderExists(QuillmoorConstants::JSON_PERSISTENT_FULL_PATH()));
    const std::string preferences = files::Join(platform::Folders::Data(), "preferences.json");
    // Read from the file instead of through Preferences, so it is the stored content that must be
    // empty and not just the copy in memory.
    EXPECT_EQ(Json::Parse(files::Read(preferences)).Size(), 0u);
  });
  Boot();
  // A count of 1 is that of a first start: the earlier run's count went with its save.
  EXPECT_EQ(Service::Get<MemoryCard>()->user->GetBootTimes(), 1);
  Player().WaitFor("TermsOfServicePopup");
}

/// Keeps a file from being deleted for as long as it lives.
class Undeletable {
 public:
  // Tries two ways. The file's flags are read and written back with the immutable bit added, so
  // the other flags stay as they were. If that fails, the folder loses its write permission
  // instead, since on Unix deleting a file needs write access to its folder. Root is not held back
  // by that permission, so the second way is left out for it.
  explicit Undeletable(const std::string& path)
      : _path(path), _folder(path.substr(0, path.rfind('/'))) {
    int flags = 0;
    const int file = open(path.c_str(), O_RDONLY);
    if (file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      _immutable = ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (file >= 0) close(file);
    if (!_immutable && geteuid() != 0) _readOnlyFolder = chmod(_folder.c_str(), 0555) == 0;
  }
  // Undoes whichever way took hold. At most one did, because the folder is touched only when the
  // immutable flag could not be set. Without this the file would stay undeletable after the test.
  ~Undeletable() {
    if (_readOnlyFolder) chmod(_folder.c_str(), 0755);
    if (!_immutable) return;
    int flags = 0;
    const int file = open(_path.c_str(), O_RDONLY);
    if (ioctl(file, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ioctl(file, FS_IOC_SETFLAGS, &flags);
    }
    close(file);
  }
  // False when neither way worked, for instance for root on a file system without these flags. The
  // caller must ask before relying on the protection.
  bool Holds() const { return _immutable || _readOnlyFolder; }

 private:
  std::string _path, _folder;
  bool _immutable = false, _readOnlyFolder = false;
};

TEST_F(AccountDeletionTest, ASaveThatCannotBeDeletedIsAFailure) {
  ReachHome(16);
  // Lets the consent's own write happen before the wipe, so that it cannot come later and disturb
  // the check for empty preferences at the end.
  Player().WaitUntil("the consent's first session",
                     [] { return platform::Preferences::GetInt("cmpFirstSession") == 1; });
  // Lives to the end of the test, so the file is still protected while the last checks run.
  const Undeletable save(SaveFile());
  if (!save.Holds()) GTEST_SKIP() << "this machine lets every file be deleted";
  ExpectError("Cannot delete");
  WindowManager::Instance()->NavigateTo("DUROVILoadingPopUp",
                                        MakeShared<WindowViewConfiguration>());
  Player().WaitFor("DUROVIFailurePopUp");
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow("DUROVISuccessPopUp"));
  EXPECT_TRUE(files::Exists(SaveFile()));
  EXPECT_TRUE(platform::Preferences::Keys().empty());  // The rest of the wipe still happened.
}

}  // namespace
}  // namespace quillmoor
