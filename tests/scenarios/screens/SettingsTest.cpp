/*
 * Drives the title screen's settings, the popups reached from them, the survey popup and the age
 * gate by tapping and pressing back. The settings and survey tests share one route: boot, pass the
 * terms and the age gate, set the age the test needs, then open the settings. The survey tests
 * close the settings again and count how often the popup's callback runs. Addresses the game opens
 * are read from the list kept by the platform's opener, while the age gate's test stops at the
 * gate to type on its keypad.
 */
#include "engine/ui/Ui.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/surveys/SurveyPopupInfoConfig.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/device/AddressOpener.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

/// The title screen's settings and the popups they lead to.
class SettingsTest : public ScenarioTest {
 protected:
  void OpenSettingsAtAge(int age) {
    Boot();
    PassTheTermsAndAgeGate();
    Player().WaitFor("HomeMain/Start");
    // Overwrites the age entered at the gate. It happens before the options are tapped, so the
    // settings open for the age under test: 12 hides Support and DoNotSell, 30 shows both.
    Service::Get<MemoryCard>()->user->SetAge(age);
    Player().Tap("HomeMain/Options");
    Player().WaitForText("Settings");
  }
  static bool IsOpen(std::string_view window) {
    return bool(WindowManager::Instance()->GetActiveWindow(window));
  }
};

TEST_F(SettingsTest, AChildSeesNeitherSupportNorOptOutAndGetsTheirOwnPrivacyPage) {
  OpenSettingsAtAge(12);
  EXPECT_FALSE(Onlooker::Sees("Support"));
  EXPECT_FALSE(Onlooker::Sees("DoNotSell"));
  EXPECT_TRUE(Onlooker::Sees("DeleteAccount"));
  Player().Tap("Privacy");
  Player().Tap("DialogPopup/Yes");
  Player().WaitUntilGone("DialogPopup");
  // Gives the page a second to open, and an unwanted second address time to show up, as the list
  // must hold exactly this one.
  Game().StepSeconds(1);
  EXPECT_THAT(platform::AddressOpener::Opened(),
              testing::ElementsAre("https://quillmoor.example/privacyandterms/young/"));
  Game().PressBack();
  Player().WaitUntilGone("NivoraSettingsPopup");
  Player().Tap("HomeMain/Start");
  Player().WaitForScene("2_Metagame");
}

TEST_F(SettingsTest, AboutShowsTheVersionAndTheCreditsRoll) {
  OpenSettingsAtAge(30);
  EXPECT_TRUE(Onlooker::Sees("Support"));
  EXPECT_TRUE(Onlooker::Sees("DoNotSell"));
  Player().Tap("About");
  Player().WaitForText("Version 1.0.0");
  Player().Tap("Credits");
  Player().WaitForText("The craftsfolk of the lake");
  // The roll opens on its first lines, at the top of the list rather than halfway down it.
  const auto onScreen = [](std::string_view name) {
    return Onlooker::Find(name).front()->GetComponent<RectTransform>()->ScreenRect();
  };
  const Rect list = onScreen("NivoraCreditsPopup/List/Viewport");
  const Rect first = onScreen("Made by");
  // Screen y grows upwards, so Max().y is an upper edge. In a list 800 high the first line's top
  // must lie less than 100 below the list's top, and the next check keeps it from being cut off
  // above.
  EXPECT_LT(list.Max().y - first.Max().y, list.height / 8);
  EXPECT_LE(first.Max().y, list.Max().y);
  Game().StepSeconds(2);
  Game().PressBack();
  Player().WaitUntilGone("NivoraCreditsPopup");
  Game().PressBack();
  Player().WaitUntilGone("NivoraAboutPopup");
  EXPECT_TRUE(IsOpen("NivoraSettingsPopup"));
}

/// A survey invitation from content: the queue hears back exactly once, however it closes, and
/// only a secure page is offered.
class SurveyPopupTest : public SettingsTest {
 protected:
  void ReachTheTitleScreen() {
    OpenSettingsAtAge(30);
    Game().PressBack();
    Player().WaitUntilGone("NivoraSettingsPopup");
  }
  void OpenSurvey(std::string address) {
    const auto config = MakeShared<SurveyPopupInfoConfig>();
    config->surveyURL = std::move(address);
    // The popup receives its data by name: the config with the address, and a callback that counts
    // its calls and ignores the flag it is given.
    WindowManager::Instance()->NavigateTo(
        "NivoraSurveyPopup",
        WindowViewConfiguration::With(
            {{"surveyConfig", config}, {"callback", Action<bool>([this](bool) { ++_reports; })}}));
    Player().WaitForText("Take the survey");
  }

  // Calls of the survey callback, added up over all the surveys a test opens: two that report once
  // each give 2.
  int _reports = 0;
};

TEST_F(SurveyPopupTest, TakingItThenSayingNoThenClosingReportsOnce) {
  ReachTheTitleScreen();
  OpenSurvey("https://quillmoor.example/survey");
  Player().Tap("Take the survey");
  // Refusing closes the dialog alone. The survey has to be closed separately, and the whole
  // sequence must add up to one report.
  Player().Tap("DialogPopup/No");
  Player().WaitUntilGone("DialogPopup");
  EXPECT_TRUE(IsOpen("NivoraSurveyPopup"));
  Player().Tap("NivoraSurveyPopup/Close");
  Player().WaitUntilGone("NivoraSurveyPopup");
  EXPECT_EQ(_reports, 1);
  EXPECT_TRUE(platform::AddressOpener::Opened().empty());
}

TEST_F(SurveyPopupTest, TheBackKeyReportsAndAYesOpensThePageWithThePlayersId) {
  ReachTheTitleScreen();
  OpenSurvey("https://quillmoor.example/survey");
  Game().PressBack();
  Player().WaitUntilGone("NivoraSurveyPopup");
  EXPECT_EQ(_reports, 1);

  OpenSurvey("https://quillmoor.example/survey");
  Player().Tap("Take the survey");
  Player().Tap("DialogPopup/Yes");
  Player().WaitUntilGone("NivoraSurveyPopup");
  Game().StepSeconds(1);
  // Asserted, so that a list without an address ends the test before entry 0 is read.
  ASSERT_EQ(platform::AddressOpener::Opened().size(), 1u);
  EXPECT_TRUE(
      platform::AddressOpener::Opened()[0].starts_with("https://quillmoor.example/survey?device="));
  EXPECT_EQ(_reports, 2);
}

TEST_F(SurveyPopupTest, APageThatIsNotSecureIsNeverOffered) {
  // Declared before the tap that causes it. The message contains the address with the device
  // parameter already added.
  ExpectError("Invalid URL: http://quillmoor.example/survey?device=");
  ReachTheTitleScreen();
  OpenSurvey("http://quillmoor.example/survey");
  Player().Tap("Take the survey");
  Game().StepSeconds(1);
  EXPECT_FALSE(IsOpen("DialogPopup"));
  // The refused page is reported while the popup is still open, so the close that follows must not
  // report again.
  EXPECT_EQ(_reports, 1);
  Player().Tap("NivoraSurveyPopup/Close");
  Player().WaitUntilGone("NivoraSurveyPopup");
  EXPECT_EQ(_reports, 1);
}

}  // namespace
}  // namespace quillmoor

namespace quillmoor {
namespace {

/// The age gate's keypad: two digits at most, and confirm only for an age from 2 to 99.
class AgeGateTest : public ScenarioTest {
 protected:
  static Ref<Text> Typed() {
    return Onlooker::Find("NivoraAgeGatePopup/Age").at(0)->GetComponent<Text>();
  }
  static bool CanConfirm() {
    return Onlooker::Find("NivoraAgeGatePopup/Confirm").at(0)->GetComponent<Button>()->interactable;
  }
};

TEST_F(AgeGateTest, OnlyAValidAgeCanBeConfirmedAndItIsStored) {
  Boot();
  Player().Tap("Accept");
  Player().WaitFor("NivoraAgeGatePopup/Key1");
  struct Step {
    const char* key;
    const char* typed;
    bool canConfirm;
  };
  // Traces the keypad key by key. A zero typed first leaves the field empty, 1 is too low to
  // confirm, 12 is accepted, and the 3 is dropped as a third digit. Deleting walks back through 1
  // to nothing. The last deletion empties the field, so the 1 and 2 typed afterwards make the 12
  // that is stored.
  for (const Step step :
       {Step{"Key0", "", false}, Step{"Key1", "1", false}, Step{"Key2", "12", true},
        Step{"Key3", "12", true}, Step{"Delete", "1", false}, Step{"Delete", "", false},
        Step{"Key2", "2", true}, Step{"Delete", "", false}, Step{"Key9", "9", true},
        Step{"Key9", "99", true}, Step{"Delete", "9", true}, Step{"Delete", "", false}}) {
    Player().Tap(step.key);
    Game().Step(2);
    EXPECT_EQ(Typed()->GetText(), step.typed) << step.key;
    EXPECT_EQ(CanConfirm(), step.canConfirm) << step.key << " gives " << step.typed;
  }
  Player().Tap("Key1");
  Player().Tap("Key2");
  Player().Tap("Confirm");
  Player().WaitFor("HomeMain/Start");
  EXPECT_EQ(Service::Get<MemoryCard>()->user->GetAge(), 12);
}

}  // namespace
}  // namespace quillmoor
