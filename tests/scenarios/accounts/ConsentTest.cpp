/*
 * Scenario tests of the consent layers shown inside the consent region and of the CCPA opt-out
 * popup. They tap through the windows and then read the stored preferences, the ad mediation's
 * state and the announced values. The region is a setting that must be made before the boot; tests
 * that use ReachHome leave it alone.
 */
#include "game/backend/consent/CCPAService.h"
#include "game/backend/consent/UsercentricsHandlerService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/ads/AdMediation.h"
#include "platform/storage/Preferences.h"
#include "scenarios/accounts/AccountsTest.h"

namespace quillmoor {
namespace {

using platform::Preferences;

class ConsentTest : public AccountsTest {
 protected:
  void OpenOptOut() {
    WindowManager::Instance()->NavigateTo("CCPAPopup", MakeShared<WindowViewConfiguration>());
    Player().WaitFor("CCPAPopup");
  }
};

TEST_F(ConsentTest, InTheRegionTheFirstLayerAsksAndAGranularAnswerDenies) {
  Settings::Set("consent.region", "in");
  Boot();
  // ReachHome would wait for HomeMain, but in the region the privacy text is what comes after the
  // age.
  Player().Tap("Accept");
  Player().WaitFor("NivoraAgeGatePopup");
  Player().Tap("Key1");
  Player().Tap("Key6");
  Player().Tap("Confirm");
  Player().WaitForText("Your privacy");
  Player().Tap("More choices");
  Player().Tap("Save my choices");
  Player().WaitUntil("the answer", [] { return Preferences::HasKey("UserConsentsSetted"); });
  // The fallback of -1 tells a missing key from the stored 0, which is the denial.
  EXPECT_EQ(Preferences::GetInt("UserConsentsSetted", -1), 0);
  EXPECT_EQ(platform::AdMediation::Current().consent, false);
  EXPECT_EQ(platform::AdMediation::Current().segment.at("isChild"), "False");
  EXPECT_TRUE(UsercentricsHandlerService::Instance()->ShouldShowCMPLayer());
}

TEST_F(ConsentTest, OptingOutIsStoredAndAnnounced) {
  ReachHome(16);
  std::vector<bool> announced;
  CCPAService::onCCPAStatusUpdated.AddOwnerless(
      [&](bool allowed) { announced.push_back(allowed); });
  OpenOptOut();
  Player().Tap("CCPAPopup/Allow");
  Player().Tap("CCPAPopup/Confirm");
  Player().WaitUntilGone("CCPAPopup");
  EXPECT_EQ(Preferences::GetString("ccpa_do_not_sell"), "True");
  // The preference says "do not sell" and this value says "allowed", so True there goes with false
  // here. The event carries the latter.
  EXPECT_FALSE(CCPAService::GetConfirmationValue());
  EXPECT_EQ(announced, std::vector<bool>{false});

  // Twice is no change, and still announced.
  OpenOptOut();
  // Two taps bring the toggle back to where it was, so Confirm announces the same false again and
  // the list grows to two entries.
  Player().Tap("CCPAPopup/Allow");
  Player().Tap("CCPAPopup/Allow");
  Player().Tap("CCPAPopup/Confirm");
  Player().WaitUntilGone("CCPAPopup");
  EXPECT_EQ(announced, (std::vector<bool>{false, false}));
}

TEST_F(ConsentTest, OutsideTheRegionTheSessionIsClearedOnce) {
  ReachHome(16);
  Player().WaitUntil("the clearing", [] { return Preferences::GetInt("cmpFirstSession") == 1; });
  EXPECT_FALSE(UsercentricsHandlerService::Instance()->ShouldShowCMPLayer());
  EXPECT_FALSE(Preferences::HasKey("UserConsentsSetted"));
}

}  // namespace
}  // namespace quillmoor
