/*
 * Runs whole start-ups of the game, from the splash to the home window, and checks what they leave
 * behind: services, save files, log level, scenes and requests to the backend. A test prepares its
 * save files, settings or content first, since start-up reads them, then launches and steps the
 * game until a scene, window or service appears. Server faults and the server's clock are set just
 * after the launch, before the game is stepped further. What happened is then read from the
 * registered services, the files on disk and the local server's record.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "game/common/logging/Debugger.h"
#include "game/config/abtest/ABTestService.h"
#include "game/debug/tools/NivoraDebugTrigger.h"
#include "game/match3/config/legacy/LegacyConfiguration.h"
#include "game/save/areas/player/Items.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/file/Encrypter.h"
#include "game/services/rateme/RateMeService.h"
#include "game/startup/assets/ContentDownloadService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/startup/environment/EnvironmentManager.h"
#include "game/startup/scenes/MainFSM.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "local/LocalServices.h"
#include "platform/attribution/Attribution.h"
#include "platform/diagnostics/CrashReporter.h"
#include "platform/messaging/MessagingSdk.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "scenarios/ScenarioTest.h"
#include "sdk/marro/MarroService.h"

namespace quillmoor {

namespace {

namespace files = platform::files;

// Prepares the saves and launches that the tests share. A test that wants a returning player
// writes the save before launching; without one, the game begins with the terms of service.
class Starting : public ScenarioTest {
 protected:
  static std::string SavePath(const std::string& name) {
    return QuillmoorConstants::JSON_PERSISTENT_FULL_PATH() + name;
  }

  // Goes as far as the main scene and no further, so it also works for a new player, whose first
  // window is the terms and not the home window. The five steps let the scene's first frames run
  // before a test looks at it.
  void ReachMainScene() {
    Launch();
    Player().WaitForScene("1_Main");
    Game().Step(5);
  }
  /// A player who has been through the first windows.
  static void WriteAPlayersSave() {
    // With the terms accepted and an age given, neither first window is due, so tests can wait for
    // HomeMain without tapping through. The save is plain JSON, which the game reads although it
    // writes its own saves encrypted.
    files::Write(SavePath("SaveGame.json"), R"({"metaGame": null,
      "user": {"timesBoot": 3, "hasUserAcceptedTOS": true, "age": 30}})");
  }
  static local::Server& Server() { return local::LocalServices::Current().GetServer(); }
};

TEST_F(Starting, OnceTheFirstWindowsAreUpTheDevelopmentLogKeepsOnlyErrors) {
  // Checked before the launch as well, so that the Error level found later is known to be set by
  // start-up and not the level it began with.
  EXPECT_EQ(Debugger::LogLevel, LogLevel::Verbose);
  ReachMainScene();
  EXPECT_EQ(Debugger::LogLevel, LogLevel::Error);
}

TEST_F(Starting, ASecondStartCountsItsBootAndGrantsNoMoreStartingCoins) {
  PlayAnEarlierStart([this] {
    Player().WaitForScene("1_Main");
    Game().StepSeconds(2);
    EXPECT_EQ(Service::Get<MemoryCard>()->user->GetBootTimes(), 1);
  });
  // This card is built by hand, apart from the one in Service, and supplies the expected number of
  // coins, so a change to the starting amount needs no change here. The amount must be above zero:
  // with none to grant, a second grant would go unnoticed below.
  const auto firstSave = MakeShared<MemoryCard>(MakeShared<TimeService>());
  firstSave->Initialize("");
  const int startingCoins = firstSave->GetNumberOfCoinsInInventory();
  EXPECT_GT(startingCoins, 0);

  ReachMainScene();
  Game().StepSeconds(2);
  EXPECT_EQ(Service::Get<MemoryCard>()->user->GetBootTimes(), 2);
  EXPECT_EQ(Service::Get<MemoryCard>()->GetNumberOfCoinsInInventory(), startingCoins);
}

TEST_F(Starting, WithTheBackendSilentStartUpWaitsBrieflyAndHomeRunsOnTheDevicesTime) {
  WriteAPlayersSave();
  Launch();
  Server().InjectFault("backend.*", local::Fault::Stall());
  ASSERT_TRUE(Game().StepUntil([] { return Service::Get<ABTestService>() != nullptr; }));
  // The count starts in the frame where the A/B test service first exists, which leaves the
  // earlier part of start-up out of the measured wait.
  const int asked = Time::FrameCount();
  ASSERT_TRUE(Game().StepUntil([] { return GameManager::isReady; }));
  // Frames divided by the frame rate give game time, whatever the speed of the machine. At 60
  // frames per second, for instance, 180 frames make 3 seconds; the conversion to double keeps the
  // fraction.
  const double waited = (Time::FrameCount() - asked) / double(apps::HeadlessGame::kFramesPerSecond);
  EXPECT_GE(waited, 2.95);  // For the player's variants, which never come.
  EXPECT_LT(waited, 6);
  Player().WaitFor("HomeMain");
  EXPECT_FALSE(Service::Get<ABTestService>()->variantsHaveLoaded);
  // With no answer from the backend, the time service has to agree with the device's clock. The
  // absolute value catches a drift in either direction.
  const TimeSpan drift = Service::Get<TimeService>()->UtcNow() - WallClock::UtcNow();
  EXPECT_LT(std::abs(drift.TotalSeconds()), 1);
}

TEST_F(Starting, WithoutItsPopupConfigurationTheGameStillReachesHome) {
  ExpectError("PopupServiceConfigDefault.asset\" is not of the class asked for");
  // A text asset at the configuration's address makes the load find something of the wrong class,
  // which is a different failure from finding nothing there.
  AddContent(R"({"text": "NotAPopupConfiguration", "body": "",
    "address": "Assets/Data/Quillmoor/PopupService/PopupServiceConfigs/PopupServiceConfigDefault.asset"})");
  WriteAPlayersSave();
  Launch();
  Player().WaitFor("HomeMain");
  // The service is left out altogether, so code that asks for it gets null. The walk to the
  // village afterwards shows that the arrival there copes with that.
  EXPECT_FALSE(Service::Get<PopupService>());
  Player().Tap("Start");
  Player().WaitForScene("2_Metagame");
}

TEST_F(Starting, TheRatingPromptIsSetUpForAPlayerWhoHasNotRatedYet) {
  ReachMainScene();
  Game().StepSeconds(1);
  ASSERT_TRUE(Service::Get<RateMeService>());
  EXPECT_TRUE(Service::Get<RateMeService>()->GetConfig()->state);
}

TEST_F(Starting, APlayerWhoRatedIsNotAskedAgain) {
  // The save has no user area, so the terms are still due; the test therefore waits for the main
  // scene and not for HomeMain. The flag keeps the rating service from being registered at all,
  // where the test above finds it with its prompt enabled.
  files::Write(SavePath("SaveGame.json"), R"({"metaGame": null,
    "rateMeServiceSaveData": {"userWasRatedOrSurvey": true}})");
  ReachMainScene();
  Game().StepSeconds(1);
  EXPECT_FALSE(Service::Get<RateMeService>());
}

TEST_F(Starting, AttributionStartsForAPlayerOldEnoughWithTheSharedUserId) {
  WriteAPlayersSave();
  ReachMainScene();
  EXPECT_TRUE(platform::Attribution::IsStarted());
  using Parameter = platform::Attribution::Parameters::value_type;
  // A missing identifier becomes an empty string, which the next check rejects. Without that
  // check, the comparison below could succeed with both sides empty.
  const std::string marro = sdk::marro::MarroService::Service()->GetIdentifier().value_or("");
  EXPECT_FALSE(marro.empty());
  // A desktop has no Android id, and so no application code either.
  EXPECT_THAT(platform::Attribution::SessionCallbackParameters(),
              testing::ElementsAre(Parameter("qv_android_id", ""), Parameter("application_cd", ""),
                                   Parameter("marro", marro)));
}

TEST_F(Starting, AttributionWaitsForTheAgeGate) {
  // No save was written, so the terms come up first. The second that passes gives attribution the
  // chance to start too early.
  Boot();
  Game().StepSeconds(1);
  EXPECT_FALSE(platform::Attribution::IsStarted());
  Player().Tap("Accept");
  // The keys enter the age 34 digit by digit, and Confirm closes the gate.
  for (const char* key : {"Key3", "Key4", "Confirm"}) Player().Tap(key);
  Player().WaitFor("HomeMain");
  EXPECT_TRUE(platform::Attribution::IsStarted());
}

TEST_F(Starting, TheMessagingSdkComesUpOnlyWhenWhatItNeedsIsThere) {
  ReachMainScene();
  EXPECT_TRUE(platform::MessagingSdk::HasDefaultInstance());
}

TEST_F(Starting, AMissingDependencyOfTheMessagingSdkIsReportedAndStartUpGoesOn) {
  ExpectError("Could not resolve all Firebase dependencies: UnavailableMissing");
  // Set before the launch, because start-up checks the dependencies on its way to the home window.
  // Reaching HomeMain shows that the failed check doesn't hold it up.
  Settings::Set("messaging.dependencies", "UnavailableMissing");
  WriteAPlayersSave();
  Launch();
  Player().WaitFor("HomeMain");
  EXPECT_FALSE(platform::MessagingSdk::HasDefaultInstance());
}

TEST_F(Starting, CountdownsFollowABackendTwoDaysAheadAndRequestsNameTheClient) {
  WriteAPlayersSave();
  Launch();
  Server().SetClock(WallClock::UtcNow() + TimeSpan::FromDays(2));
  Player().WaitFor("HomeMain");
  // Leaves time for the backend's clock to arrive and be taken over. The tolerance of 0.1 hours
  // below is six minutes on either side of the two days.
  Game().StepSeconds(2);
  const auto time = Service::Get<TimeService>();
  EXPECT_NEAR((time->UtcNow() - WallClock::UtcNow()).TotalHours(), 48, 0.1);

  // A day from the device's now has passed for the backend; an hour from the backend's has not.
  bool overdueFired = false, laterFired = false;
  // Timers are measured against the backend's time, which is now the device's plus 48 hours. This
  // one is due at plus 24 and so a day late already, while the next is due at plus 49.
  time->AddTimer("overdue", WallClock::UtcNow() + TimeSpan::FromDays(1),
                 [&](const Value&) { overdueFired = true; });
  time->AddTimer("later", time->UtcNow() + TimeSpan::FromHours(1),
                 [&](const Value&) { laterFired = true; });
  Game().StepSeconds(2);
  EXPECT_TRUE(overdueFired);
  EXPECT_FALSE(laterFired);
  // Called this way, the remaining time is negative while the timer still has time to run: an hour
  // to go reads as -60 minutes. A caller has to mind the sign.
  EXPECT_NEAR(time->GetTimerRemainingTime("later", true).TotalMinutes(), -60, 1);

  const auto requests = Server().Requests("backend.*");
  // The loop below would pass over an empty list without checking anything.
  ASSERT_FALSE(requests.empty());
  for (const auto& request : requests) {
    EXPECT_EQ(request.headers.Get("X-Client-Version"),
              EnvironmentManager::bundleVersion->ToString())
        << request.path;
    EXPECT_EQ(request.headers.Get("X-Client-SKU"), EnvironmentManager::sku()) << request.path;
  }
}

TEST_F(Starting, AFirstStartMakesAnEncryptedSaveAndAsksForTheTerms) {
  ReachMainScene();
  // A first start leaves three files behind, the second save file among them, and none of them may
  // be readable as plain text.
  for (const char* name : {"Configuration.json", "SaveGame.json", "SaveGameB.json"}) {
    EXPECT_TRUE(Encrypter::IsEncryptedStream(files::Read(SavePath(name)))) << name;
  }
  const auto card = Service::Get<MemoryCard>();
  EXPECT_EQ(card->user->GetBootTimes(), 1);
  EXPECT_EQ(card->items->powerUps->GetPowerUp("IcePick").quantity, 3);
  EXPECT_TRUE(card->planetProgression->ExistProgression("Primary", "levelNodes"));
  EXPECT_EQ(platform::Preferences::GetString("APP_VERSION"), "1.0.0");

  // FirstWindow answers from the save as it stands at the call, so the same card can be led
  // through the whole sequence. The terms come before the age gate, and an age of 0 counts as an
  // answer: the gate is not shown again.
  EXPECT_EQ(MainFSM::FirstWindow(), "TermsOfServicePopup");
  card->user->SetUserAcceptedTOS();
  EXPECT_EQ(MainFSM::FirstWindow(), "NivoraAgeGatePopup");
  card->user->SetAge(0);
  EXPECT_EQ(MainFSM::FirstWindow(), "HomeMain");
}

TEST_F(Starting, ALaterStartCountsItsBootAndSurvivesADamagedConfiguration) {
  // One boot is already recorded, so this start makes it two. The damaged file beside it must not
  // cost the player that save.
  files::Write(SavePath("SaveGame.json"), R"({"user": {"timesBoot": 1}, "metaGame": null})");
  files::Write(SavePath("Configuration.json"), "damaged");
  ReachMainScene();
  EXPECT_EQ(Service::Get<MemoryCard>()->user->GetBootTimes(), 2);
  // The three ice picks belong to a first start. An existing save without them doesn't get them
  // later.
  EXPECT_FALSE(Service::Get<MemoryCard>()->items->powerUps->ExistsPowerUp("IcePick"));
  // The settings still hold a usable number of lives although their file could not be read, and
  // the failure is noted as a breadcrumb of the crash reporter.
  EXPECT_EQ(Service::Get<LegacyConfiguration>()->settings.MaxLives, 5);
  EXPECT_THAT(platform::CrashReporter::Current().breadcrumbs,
              testing::Contains("[LoadDataInPath] Error loading Configuration.json"));
}

TEST_F(Starting, TapsSkipTheSplashAndLoadTheNextSceneOnce) {
  int loads = 0;
  // Subscribed before the launch so that no load is missed. The comparison adds 1 for the main
  // scene and 0 for other scenes, such as the splash.
  Scenes::OnLoaded.AddOwnerless(
      [&](Ref<Scene> scene, SceneMode) { loads += scene->Name() == "1_Main"; });
  Launch();
  for (int tap = 0; tap < 3; ++tap) Game().Tap({100, 100});
  ASSERT_TRUE(Game().StepUntil([] { return GameManager::isReady; }));
  // A second load asked for by one of the later taps could finish after the game is ready; half a
  // second lets it show in the count.
  Game().StepSeconds(0.5);
  EXPECT_EQ(loads, 1);
}

TEST_F(Starting, TheMainSceneCanBeTheFirstAndSavesThereOnlyWhenForced) {
  int readyEvents = 0;
  GameManager::OnGameManagerReady.AddOwnerless([&] { ++readyEvents; });
  // Starting in the main scene skips the splash, so the game manager has to become ready without
  // it, and must announce that once.
  Launch("1_Main");
  ASSERT_TRUE(Game().StepUntil([] { return GameManager::isReady; }));
  Game().StepSeconds(1);
  EXPECT_EQ(readyEvents, 1);
  EXPECT_TRUE(WindowManager::Instance()->Initialized);

  // The file's bytes are compared before and after. In this scene an ordinary SaveGame leaves them
  // untouched, and the forced one writes, so code that needs a save here has to pass true.
  const std::string before = files::Read(SavePath("SaveGame.json"));
  GameManager::Instance()->SaveGame();
  EXPECT_EQ(files::Read(SavePath("SaveGame.json")), before);
  GameManager::Instance()->SaveGame(true);
  EXPECT_NE(files::Read(SavePath("SaveGame.json")), before);
}

TEST_F(Starting, MissingContentIsDownloadedFirstAndAFailedBatchCanBeRetried) {
  Settings::Set("content.remoteLabels", "extras");
  AddContent(R"({"text": "Extra", "labels": ["extras"], "body": "more to play"})");
  // Level 0 as the required level makes the extras necessary even for a new player, so the
  // download has to come before the main scene.
  AddContent(R"({"text": "ContentDownloadConfig",
    "address": "Assets/Data/Quillmoor/Match3/Config/ContentDelivery/ContentDownloadConfig.json",
    "body": [{"assetLabel": "extras", "suggestedAtLevelNumber": 0, "requiredAtLevelNumber": 0}]})");
  Launch();
  local::Server& server = local::LocalServices::Current().GetServer();
  // The 503 makes the first batch fail. It has to be in place before the game is stepped to the
  // download scene.
  server.InjectFault("content.*", local::Fault::Status(503));
  Player().WaitForScene("Scene_ContentUpdate");
  std::vector<bool> failures;
  // The event carries whether the batch failed, so true is the bad outcome. The expected list is
  // true for the first attempt and false for the retry.
  Service::Get<ContentDownloadService>()->OnAllRequiredDownloadsComplete.AddOwnerless(
      [&](bool failed) { failures.push_back(failed); });
  Player().WaitForText("Try again");

  // The fault goes before the tap; otherwise the retry would meet the same 503.
  server.ClearFaults();
  Player().Tap("Try again");
  Player().WaitForScene("1_Main");
  EXPECT_THAT(failures, testing::ElementsAre(true, false));
}

TEST_F(Starting, WithoutALevelListTheSplashSaysThatTheGameCannotStart) {
  ExpectError("");
  // The body is a lone opening brace, so the level list is present but can't be parsed.
  AddContent(R"({"text": "LevelsList", "body": "{"})");
  Launch();
  Player().WaitForText("Quillmoor could not start");
  // Start-up must stay on the splash with its message; ten more seconds would reveal a late move
  // to the next scene.
  Game().StepSeconds(10);
  EXPECT_EQ(Scenes::Active()->Name(), "0_Splash");
}

TEST_F(Starting, TheDebugWindowRunsTheTriggerThatIsPicked) {
  Settings::Set("debug.tools", "on");
  std::string ran;
  // Two triggers share a type and a name, and the first one registered is kept. The string tells
  // the outcomes apart: "second" would mean that it was replaced, "firstsecond" that both ran.
  NivoraDebugTrigger::AddTrigger(NivoraDebugTrigger::TriggerType::Popup, "race_start",
                                 [&] { ran += "first"; });
  NivoraDebugTrigger::AddTrigger(NivoraDebugTrigger::TriggerType::Popup, "race_start",
                                 [&] { ran += "second"; });
  ReachMainScene();
  Game().StepSeconds(2);
  Input::InjectKeyPress(KeyOf('d'));
  Player().Tap("Select a trigger of type Popup");
  Player().Tap("race_start");
  EXPECT_EQ(ran, "first");
}

}  // namespace

}  // namespace quillmoor
