/*
 * Scenario tests of how the device's save and its cloud copy are brought together, played against
 * the local server's GameBackend. Card() is the running game's save and Backend() the cloud side,
 * and the tests compare the two. Where a connection should meet a cloud copy, the test plants it
 * first, because connecting is what fetches it. When the copies conflict, the chooser popup and
 * then its confirmation popup decide which one stays. Failures such as a refused fetch or an
 * unreadable copy must leave the device's save usable.
 */
#include "engine/json/Json.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/backend/social/FacebookService.h"
#include "game/backend/sync/MemoryCardSyncPopups.h"
#include "game/meta/decoration/inventory/DecoChoiceInventory.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/player/Wallet.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/cloud/SocialService.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ServiceSaveData.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/tophud/TopHudInventoryButton.h"
#include "platform/device/Device.h"
#include "platform/diagnostics/CrashReporter.h"
#include "platform/storage/Files.h"
#include "scenarios/accounts/AccountsTest.h"

namespace quillmoor {
namespace {

constexpr char kChooser[] = "NivoraMemoryCardSynchronizationPopup";
constexpr char kConfirmation[] = "NivoraMemoryCardSynchronizationConfirmationPopup";

class CloudSave : public AccountsTest {
 protected:
  static Shared<MemoryCard> Card() { return Service::Get<MemoryCard>(); }

  /// The record of this save as another device at level 12 with 800 coins would have stored it.
  static Json OtherDevicesRecord() {
    // A second card starts from this device's serialized save, so whatever is not changed below is
    // the same in both. Eleven finished levels, indexes 0 to 10, make 12 the current one. The
    // running game's own card is left untouched.
    const auto other = MakeShared<MemoryCard>(Service::Get<TimeService>());
    other->Initialize(Card()->GetSerializedMemoryCardSlot());
    for (int level = 0; level < 11; ++level)
      other->planetProgression->AddOrUpdateProgression("Primary", "levelNodes", level, 3, 100);
    other->wallet->SetCurrency("COINS", 800);
    Json record = Json::Parse(other->GetSerializedMemoryCardSlot());
    record.Set("deviceId", "another-device");
    // A token unlike the device's own, so that a test can tell when it has ended up where it
    // should not.
    record.Set("siwaToken", "the-other-device-token");
    return record;
  }

  /// The social-network account already holds that record in the cloud.
  std::string StoreInCloud(const std::string& text) {
    // Uses the id that the fixture has put into social.userId, so the sign-in that follows lands
    // on this player and finds the record.
    const std::string player = Backend().AddSocialPlayer(kSocialUser);
    Backend().SetPlayerData(player, "MemoryCard", text);
    return player;
  }

  // Looks the window up anew on each call, so the chooser must be open. The side is a path below
  // the window, such as "Panel/Content/Cloud".
  static Shared<MemoryCardSlotUIConfig> Slot(std::string_view side) {
    const auto window = WindowManager::Instance()->GetActiveWindow(kChooser);
    return window->gameObject->transform->Find(side)->GetComponent<MemoryCardSlotUI>()->GetConfig();
  }
};

TEST_F(CloudSave, AFirstConnectionUploadsTheSaveWithoutItsAppleToken) {
  ReachHome(16);
  // Without a token on the device, the empty one in the cloud would prove nothing.
  Card()->user->SetSIWAToken("this-device-token");
  ConnectSocialNetwork();
  Player().WaitFor("NivoraFacebookConnectionSuccessfulPopup");

  const std::string player = Backend().SocialPlayer(kSocialUser);
  EXPECT_EQ(player, Service::Get<PlayFabRequestService>()->playFabAuthenticator->playFabId);
  const Json cloud = Json::Parse(Backend().PlayerData(player, "MemoryCard"));
  EXPECT_EQ(cloud["deviceId"].AsString(), platform::Device::Profile().deviceId);
  EXPECT_EQ(cloud["siwaToken"].AsString(), "");
  // The token is left out of the upload only; the save on the device must keep it.
  EXPECT_EQ(Card()->user->GetSIWAToken(), "this-device-token");
}

TEST_F(CloudSave, ASecondDeviceChoosesWithTheFurtherCopyRecommended) {
  ReachHome(16);
  Card()->user->SetSIWAToken("this-device-token");
  const std::string player = StoreInCloud(OtherDevicesRecord().Dump());
  // The other device's decorations, one choice further on.
  const auto decorations = Service::Get<MetaDecoService>()->decoChoiceInventoryMemory();
  // Starting from 0 makes the single choice planted below a step ahead, and gives the count of 1
  // at the end its meaning.
  ASSERT_EQ(decorations->GetSavedDecoChoicesCount(), 0);
  // Taken from the inventory's own output, so that only the two fields replaced below differ from
  // what this device would store.
  Json decoRecord = Json::Parse(decorations->GetSerializedMemoryCardSlot());
  decoRecord.Set("deviceId", "another-device");
  decoRecord.Set(
      "decoChoiceInventory",
      Json::Object({{"decoChoiceInventory", Json::Object({{"Kitchen_Oven_Copper", "Unlocked"}})}}));
  Backend().SetPlayerData(player, "DecoInventorySystem", decoRecord.Dump());
  ConnectSocialNetwork();
  Player().WaitFor(kChooser);

  EXPECT_EQ(Slot("Panel/Content/Cloud")->headerText, "ONLINE SAVE");
  EXPECT_EQ(Slot("Panel/Content/Cloud")->levelText, "Level: 12");
  // Level 12 against the device's level 1 makes the cloud copy the further one.
  EXPECT_TRUE(Slot("Panel/Content/Cloud")->isRecommended);
  EXPECT_EQ(Slot("Panel/Content/Device")->headerText, "DEVICE SAVE");
  EXPECT_FALSE(Slot("Panel/Content/Device")->isRecommended);

  // Declining keeps the chooser open and lets the back key work again.
  Player().Tap(std::string(kChooser) + "/Cloud/Pick");
  Player().Tap(std::string(kConfirmation) + "/No");
  Player().WaitUntilGone(kConfirmation);
  EXPECT_TRUE(WindowManager::Instance()->GetActiveWindow(kChooser));
  EXPECT_EQ(InputManager::Instance()->androidBackButtonLock, AndroidBackButtonLockContext::None);
  // Still level 1 and not 12: picking a copy applies nothing until it is confirmed.
  EXPECT_EQ(Card()->GetCurrentLevelNumber(), 1);

  Player().Tap(std::string(kChooser) + "/Cloud/Pick");
  Player().Tap(std::string(kConfirmation) + "/Yes");
  Player().WaitFor("NivoraFacebookConnectionSuccessfulPopup");
  EXPECT_EQ(Card()->GetCurrentLevelNumber(), 12);
  EXPECT_EQ(Card()->GetNumberOfCoinsInInventory(), 800);
  // The counter on screen has to follow the adopted copy, not just the save behind it.
  EXPECT_EQ(TopHudController::instance()->CoinsHud()->CounterValue(), 800);
  EXPECT_EQ(decorations->GetSavedDecoChoicesCount(), 1);
  // The adopted record brought a token of its own, which must not replace this device's.
  EXPECT_EQ(Card()->user->GetSIWAToken(), "this-device-token");
}

TEST_F(CloudSave, ALoginThatWasThereFromTheStartIsFollowedToItsLogout) {
  ReachHome(16);
  ConnectSocialNetwork();
  Player().WaitFor("NivoraFacebookConnectionSuccessfulPopup");
  const auto facebook = Service::Get<FacebookService>();
  ASSERT_TRUE(facebook->IsLoggedIn());
  // As a service built at a start when the social network had logged in already.
  const auto social = SocialService::Create(Service::Get<PlayFabRequestService>(), facebook, Card(),
                                            Service::Get<TimeService>(), nullptr);
  ASSERT_TRUE(social->IsFacebookTheDependencyLoggedIn());
  facebook->LogOut(true);
  Game().StepSeconds(1);
  EXPECT_FALSE(social->IsFacebookTheDependencyLoggedIn());
  EXPECT_FALSE(social->IsSocialServiceLoggedIn());
}

TEST_F(CloudSave, ARevokedAppleAccountIsNoLogin) {
  constexpr char kAppleUser[] = "001234.quillmoor.desktop";
  Settings::Set("device.platform", "apple");
  Settings::Set("device.osVersion", "16.4");
  // The save must be on disk before Launch reads it, so ReachHome is no use here. Accepted terms
  // and an age are filled in because this test never answers those popups, and the Apple user with
  // its old token gives start-up a credential to check. Doubled braces come out of fmt::format as
  // single ones; the lone pair takes kAppleUser.
  platform::files::Write(
      QuillmoorConstants::JSON_PERSISTENT_FULL_PATH() + "SaveGame.json",
      fmt::format(R"({{"metaGame": null, "user": {{"hasUserAcceptedTOS": true, "age": 30}},
        "siwaUserId": "{}", "siwaToken": "an-old-token", "hasSignedInWithApplePreviously": true}})",
                  kAppleUser));
  Launch();
  {
    // The block releases the lock before the waiting below, during which the server has to answer
    // requests.
    const auto lock = Server().Lock();
    Server().Db().Store("apple.users", kAppleUser, Json::Object({{"revoked", true}}));
  }
  // The answer comes after start-up has stopped waiting for it.
  ExpectError("Gave up waiting for the Apple credential state");
  Server().InjectFault("appleid.*/auth/credential", local::Fault::Delay(12));
  Player().WaitFor("HomeMain");
  Game().StepSeconds(6);
  // Proves that the credential was really asked for; otherwise the checks below could pass without
  // the revoked answer playing a part.
  ASSERT_FALSE(Server().Requests("appleid.*/auth/credential").empty());
  const auto social = Service::Get<SocialService>();
  EXPECT_FALSE(social->IsSignInWithAppleTheDependencyLoggedIn());
  EXPECT_FALSE(social->IsSocialServiceLoggedIn());
  // The old token must not lead to an upload either, before or after the late answer.
  EXPECT_TRUE(Server().Requests("*/Client/UpdateUserData").empty());
}

TEST_F(CloudSave, AfterAConflictOnSavingLaterSavesReachTheCloudAgain) {
  ReachHome(16);
  ConnectSocialNetwork();
  // Gets the reward popup out of the way before the conflict, whose chooser has to be tapped.
  Player().Tap("Collect");
  Player().WaitFor("GrantRewardPopup");
  Game().StepSeconds(3);
  Game().Tap({200, 300});
  Player().WaitUntilGone("GrantRewardPopup");

  // Another device saved meanwhile; this one's next save meets its copy.
  const std::string player = Backend().SocialPlayer(kSocialUser);
  Backend().SetPlayerData(player, "MemoryCard", OtherDevicesRecord().Dump());
  Card()->SaveGame(true);
  // Keeps the device's copy, so the cloud must take on this device's id while the level stays at
  // 1.
  Player().Tap(std::string(kChooser) + "/Device/Pick");
  Player().Tap(std::string(kConfirmation) + "/Yes");
  Player().WaitUntil("the device's copy in the cloud", [&] {
    return Json::Parse(Backend().PlayerData(player, "MemoryCard"))["deviceId"].AsString() ==
           platform::Device::Profile().deviceId;
  });
  EXPECT_EQ(Card()->GetCurrentLevelNumber(), 1);

  Game().StepSeconds(2);  // The backend takes one write of a key at a time.
  // A number to look for in the uploaded wallet. It differs from the 800 coins in the other
  // device's record, so finding it means that this very save arrived.
  Card()->wallet->SetCurrency("COINS", 4321);
  Card()->SaveGame(true);
  Player().WaitUntil("the next save in the cloud", [&] {
    return Json::Parse(Backend().PlayerData(player, "MemoryCard"))["wallet"].Dump().find("4321") !=
           std::string::npos;
  });
}

TEST_F(CloudSave, ACopyFromANewerVersionAsksForAnUpdateAndUploadsNothing) {
  ReachHome(16);
  Json record = OtherDevicesRecord();
  // Has to be higher than the running game's version; with an equal one the record would lead to
  // the chooser as in the tests above.
  record.Set("version", "9.0.0");
  const std::string player = StoreInCloud(record.Dump());
  ConnectSocialNetwork();
  Player().WaitFor("UpdateAppPopup");
  Game().StepSeconds(1);
  // Compared as text, so an upload that changed as much as the device id would show.
  EXPECT_EQ(Backend().PlayerData(player, "MemoryCard"), record.Dump());
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow(kChooser));
}

TEST_F(CloudSave, AnUnreadableCopyIsReportedWithoutItsToken) {
  ReachHome(16);
  // The text breaks off after "version", so parsing fails. The token stands in the part before the
  // break, where a report that quoted the raw text would give it away.
  StoreInCloud(R"({"siwaToken": "the-other-device-token", "version": )");
  ConnectSocialNetwork();
  Player().WaitUntilGone("NivoraFacebookBenefitsPopup");
  const auto& crumbs = platform::CrashReporter::Current().breadcrumbs;
  const auto report = std::ranges::find_if(crumbs, [](const std::string& crumb) {
    return crumb.starts_with("Memory card that failed to deserialize");
  });
  // An ASSERT, because the next line dereferences the iterator, which must not be the end.
  ASSERT_NE(report, crumbs.end());
  EXPECT_EQ(report->find("the-other-device-token"), std::string::npos) << *report;
}

TEST_F(CloudSave, PickingACopyThatHoldsNoRecordKeepsTheDevicesSaveWorking) {
  ReachHome(16);
  // This is valid JSON without a record in it. Unlike the cut-off text in the test above, it gets
  // as far as the chooser and can be picked.
  StoreInCloud("null");
  ConnectSocialNetwork();
  Player().Tap(std::string(kChooser) + "/Cloud/Pick");
  Player().Tap(std::string(kConfirmation) + "/Yes");
  Player().WaitFor("NivoraFacebookConnectionSuccessfulPopup");

  Card()->wallet->SetCurrency("COINS", 700);
  Card()->SaveGame(false);
  // A new card loads the save again, so the 700 coins come from what was stored and not from the
  // running card's memory.
  const auto reloaded = MakeShared<MemoryCard>(Service::Get<TimeService>());
  reloaded->Initialize();
  EXPECT_EQ(reloaded->GetNumberOfCoinsInInventory(), 700);
}

TEST_F(CloudSave, AFailedFetchLeavesBothCopiesAlone) {
  ReachHome(16);
  const std::string stored = OtherDevicesRecord().Dump();
  const std::string player = StoreInCloud(stored);
  // Only the read fails. If the game took that for an empty cloud, it would upload its level 1
  // save over the stored record, and the comparison below would fail.
  Server().InjectFault("*/Client/GetUserData", local::Fault::Status(500));
  ConnectSocialNetwork();
  // Leaves time for a chooser or an upload that should not come.
  Game().StepSeconds(10);
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow(kChooser));
  EXPECT_EQ(Backend().PlayerData(player, "MemoryCard"), stored);
  EXPECT_EQ(Card()->GetCurrentLevelNumber(), 1);
}

}  // namespace
}  // namespace quillmoor
