/*
 * Drives the title screen and the windows leading to it: the terms, the sunset notice, the age
 * gate, sign-in, language, quitting and the debug reset. The cases act through the player's taps
 * and then read the windows, the save or the opened addresses. Those that begin at the title use
 * ReachHome, while those about earlier windows boot and walk the steps themselves. Settings that
 * shape the start, such as the platform or the debug tools, are written before the game is
 * started.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/loop/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/typography/WorldText.h"
#include "engine/ui/Ui.h"
#include "game/backend/apple/SignInWithAppleService.h"
#include "game/config/global/GlobalConfig.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/home/HomeMainWindow.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/Window.h"
#include "platform/device/AddressOpener.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "scenarios/accounts/AccountsTest.h"

namespace quillmoor {
namespace {

/// The title screen and the windows before it.
class HomeTest : public AccountsTest {
 protected:
  // Null when the title is not an active window. The tests that use the result directly must have
  // reached the title first.
  static Ref<HomeMainWindow> Home() {
    const Ref<Window> window = WindowManager::Instance()->GetActiveWindow("HomeMain");
    return window ? window->windowLogic.As<HomeMainWindow>() : nullptr;
  }
  // An image without a sprite gives an empty name, so a test can poll this while the plaque is
  // being changed.
  static std::string LogoName() {
    const auto logo = Home()->sceneObject->transform->Find("Plaque")->GetComponent<Image>();
    return logo->sprite ? logo->sprite->name : "";
  }
};

TEST_F(HomeTest, TheSunsetNoticeComesOnceBetweenTheTermsAndTheAgeGate) {
  Boot();
  // Needs the booted configuration, and has to be set before the terms are accepted, because the
  // notice comes right after them.
  GameManager::Instance()->globalConfig->sunsetPopupEnabled = true;
  Player().Tap("Accept");
  Player().Tap("SunsetPopup/Understood");
  Player().WaitFor("NivoraAgeGatePopup");
  // The notice is already marked as seen when the age gate appears, before any age is given.
  EXPECT_FALSE(Service::Get<MemoryCard>()->user->GetUserSunsetModalAvailable());
  Player().Tap("Key4");
  Player().Tap("Key0");
  Player().Tap("Confirm");
  Player().WaitFor("HomeMain");
}

TEST_F(HomeTest, TheAgeSceneOpensOnTheAgeQuestionAndGoesOnToTheTitle) {
  Launch("1_AgeGate");
  Player().WaitFor("AgeConfirmMain");
  Player().Tap("Key3");
  Player().Tap("Key7");
  Player().Tap("Confirm");
  Player().WaitFor("HomeMain");
  // The keys build the number digit by digit: 3 and then 7 give 37.
  EXPECT_EQ(Service::Get<MemoryCard>()->user->GetAge(), 37);
}

// The age gate's links stand inside its panel, not over the villagers below it, and ask before
// leaving the game.
TEST_F(HomeTest, TheAgeGatesTwoLinksStandInsideItsPanel) {
  Boot();
  Player().Tap("Accept");
  Player().WaitFor("NivoraAgeGatePopup");
  Game().StepSeconds(1);
  const Rect panel = Onlooker::Find("NivoraAgeGatePopup/Panel")
                         .front()
                         ->GetComponent<RectTransform>()
                         ->ScreenRect();
  for (const std::string link : {"Privacy", "Certified"}) {
    const auto found = Onlooker::Find("NivoraAgeGatePopup/" + link);
    ASSERT_FALSE(found.empty()) << link;
    const Rect rect = found.front()->GetComponent<RectTransform>()->ScreenRect();
    // Both rectangles are upright, so having the two opposite corners inside puts the whole link
    // inside.
    EXPECT_TRUE(panel.Contains(rect.Min()) && panel.Contains(rect.Max())) << link;
  }
  Player().Tap("Privacy");
  Player().WaitFor("DialogPopup");
}

TEST_F(HomeTest, TheTermsLinkTheirTwoPagesAndTheRestOfTheTextOpensNothing) {
  Boot();
  Player().WaitFor("TermsOfServicePopup/Body");
  Game().StepSeconds(1);
  const auto body = Onlooker::Find("TermsOfServicePopup/Body").front()->GetComponent<Text>();
  const Rect rect = body->sceneObject->GetComponent<RectTransform>()->ScreenRect();
  // Tries points 4 units apart across the text and returns the first whose link is exactly this
  // address, or nothing. The match must be exact, because the privacy address is also the
  // beginning of the terms address.
  const auto pointOn = [&](const std::string& address) -> std::optional<Vec2> {
    for (float y = rect.y; y < rect.Max().y; y += 4) {
      for (float x = rect.x; x < rect.Max().x; x += 4) {
        if (body->LinkAt({x, y}) == address) return Vec2(x, y);
      }
    }
    return std::nullopt;
  };
  const std::string terms = "https://quillmoor.example/privacyandterms/?section=terms-of-use",
                    privacy = "https://quillmoor.example/privacyandterms/";
  ASSERT_TRUE(pointOn(terms) && pointOn(privacy));
  // A point just inside the corner, where the text carries no link. Had it opened a page, the list
  // below would hold three addresses instead of two.
  Game().Tap(rect.Min() + Vec2(2, 2));
  Game().Tap(*pointOn(privacy));
  Game().Tap(*pointOn(terms));
  Game().StepSeconds(0.5);
  EXPECT_THAT(platform::AddressOpener::Opened(), testing::ElementsAre(privacy, terms));
  EXPECT_TRUE(Onlooker::Sees("TermsOfServicePopup"));
}

TEST_F(HomeTest, ASignInFromTheTitleHoldsPlayUntilItEndsAndThenHidesItsButton) {
  ReachHome(30);
  Player().Tap("SaveProgress");
  Player().Tap("Social");
  Player().Tap("NivoraFacebookBenefitsPopup/Connect");
  Player().WaitForText("Continue as Wren");
  EXPECT_FALSE(Home()->CanPressPlayButton());
  Player().WaitFor("Sheet/Password");
  Player().Type("hearth-pass");  // Chosen at the first sign-in.
  Player().Tap("Continue as Wren");
  // Play is held for the whole sign-in, so its return marks the end. Only then is the save button
  // expected to go.
  Player().WaitUntil("the log-in's end", [] { return Home()->CanPressPlayButton(); });
  Player().WaitUntilGone("HomeMain/SaveProgress");
}

TEST_F(HomeTest, AFailedAppleSignInFreesPlayAndLeavesItsButton) {
  Settings::Set("device.platform", "apple");
  Settings::Set("device.osVersion", "16.4");
  ReachHome(30);
  Player().Tap("SaveProgress");
  Player().Tap("SaveProgressBenefitsPopup/Apple");
  Player().Tap("NivoraSignInWithAppleBenefitsPopup/Connect");
  Player().WaitFor("AppleSignInSheet(Clone)/Sheet/Accept");
  EXPECT_FALSE(Home()->CanPressPlayButton());
  // Reports the failure straight to the service while the sheet is still open. No frame is stepped
  // before the checks, so play must be freed within this call.
  Service::Get<AbstractSignInWithAppleService>()->OnSIWAServiceLoginFailure();
  EXPECT_TRUE(Home()->CanPressPlayButton());
  EXPECT_TRUE(Onlooker::Sees("HomeMain/SaveProgress"));
}

TEST_F(HomeTest, PlayGoesToTheVillageThroughTheEmptySceneOnceHoweverOftenItIsTapped) {
  ReachHome(30);
  std::vector<std::string> loaded;
  // Added after the title is reached, so the list starts with the first scene that Play loads.
  Scenes::OnLoaded.AddOwnerless(
      [&loaded](Ref<Scene> scene, SceneMode) { loaded.push_back(scene->Name()); });
  Player().WaitUntil("the play button",
                     [] { return Onlooker::TapPoint("HomeMain/Start").has_value(); });
  // Kept from before the first tap, because the button may no longer offer a point when the second
  // one falls two frames later.
  const Vec2 play = *Onlooker::TapPoint("HomeMain/Start");
  Game().Tap(play);
  Game().Step(2);
  Game().Tap(play);
  Player().WaitForScene("2_Metagame");
  // Leaves time for a second load of the village to show up, if the second tap had started one.
  Game().StepSeconds(2);
  // The village loads its rooms after it.
  ASSERT_GE(loaded.size(), 2u);
  EXPECT_THAT(std::vector(loaded.begin(), loaded.begin() + 2),
              testing::ElementsAre("9_Empty", "2_Metagame"));
  EXPECT_EQ(std::ranges::count(loaded, "2_Metagame"), 1);
}

TEST_F(HomeTest, TheBackKeyAsksWhetherToQuitAndAgainTakesTheQuestionAway) {
  ReachHome(30);
  // The back key is pressed only once the window manager is ready, so the press is not lost in an
  // opening window.
  Player().WaitUntil("the title at rest", [] { return WindowManager::Instance()->isReady(); });
  Game().PressBack();
  Player().WaitForText("Leaving already?");
  Game().PressBack();
  Player().WaitUntilGone("DialogPopup");
  EXPECT_TRUE(Onlooker::Sees("HomeMain/Start"));
}

TEST_F(HomeTest, TheDebugResetWipesTheSaveAndThePreferencesAndQuits) {
  Settings::Set("debug.tools", "true");
  ReachHome(30);
  Player().WaitFor("HomeMain/Reset");
  const std::string saves = QuillmoorConstants::JSON_PERSISTENT_FULL_PATH();
  // Makes sure that there is something to wipe. The two assertions below keep the test from
  // passing on a save folder or preferences that were empty anyway.
  Service::Get<MemoryCard>()->SaveGame(true);
  ASSERT_FALSE(platform::files::List(saves).empty());
  ASSERT_FALSE(platform::Preferences::Keys().empty());
  Home()->ResetAndShutDown();
  EXPECT_FALSE(platform::files::FolderExists(saves));
  EXPECT_TRUE(platform::Preferences::Keys().empty());
  EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(HomeTest, TheTitlePlaqueFollowsTheLanguage) {
  ReachHome(30);
  Player().WaitUntil("the English plaque", [] { return LogoName() == "TitleLogo_en"; });
  Service::Get<LanguageService>()->SetCurrentLanguage(
      Assets::Get<LanguageConfig>("Language_Spanish"));
  Player().WaitUntil("the Spanish plaque", [] { return LogoName() == "TitleLogo_es"; });
  Player().WaitForText("Jugar");
}

TEST_F(HomeTest, TheSignpostKeepsTheOlderTablesPictureAndLetteringInEveryLanguage) {
  ReachHome(30);
  const auto sign = [](const char* path) {
    return SceneObject::Find("Villagers")->transform->Find(std::string("Signpost/") + path);
  };
  // Run once in English and once in Spanish with the same expectations. The painted name must be
  // visible with all its parents, while the plain one must itself be switched off.
  const auto check = [&] {
    EXPECT_EQ(sign("Board")->GetComponent<MeshRenderer>()->sprite->name, "Signpost_Board_English");
    EXPECT_TRUE(sign("Name/Painted")->sceneObject->ActiveInHierarchy());
    EXPECT_EQ(sign("Name/Painted")->GetComponent<WorldText>()->GetText(), "Quillmoor");
    EXPECT_FALSE(sign("Name/Plain")->sceneObject->ActiveSelf());
  };
  check();
  Service::Get<LanguageService>()->SetCurrentLanguage(
      Assets::Get<LanguageConfig>("Language_Spanish"));
  // The Spanish label shows that the new language has taken hold, so the second check does not run
  // too early.
  Player().WaitForText("Jugar");
  check();
}

}  // namespace
}  // namespace quillmoor
