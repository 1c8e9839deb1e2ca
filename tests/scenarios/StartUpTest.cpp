/*
 * Starts the real game under varied conditions and follows it from the splash to the main scene:
 * new, existing and damaged saves, early taps, missing content and debug tools. Saves, settings,
 * added content and most listeners are prepared before Launch, which starts the game without
 * stepping it. Tests then step until a scene or text appears and inspect the services and the
 * files on disk.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "game/debug/tools/NivoraDebugTrigger.h"
#include "game/match3/config/legacy/LegacyConfiguration.h"
#include "game/save/areas/player/Items.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/file/Encrypter.h"
#include "game/startup/assets/ContentDownloadService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/startup/scenes/MainFSM.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "local/LocalServices.h"
#include "platform/diagnostics/CrashReporter.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {

namespace {

namespace files = platform::files;

class Starting : public ScenarioTest {
 protected:
  // The name is appended as it is, so the constant has to end with the path separator.
  static std::string SavePath(const std::string& name) {
    return QuillmoorConstants::JSON_PERSISTENT_FULL_PATH() + name;
  }

  void ReachMainScene() {
    Launch();
    Player().WaitForScene("1_Main");
    Game().Step(5);
  }
};

TEST_F(Starting, AFirstStartMakesAnEncryptedSaveAndAsksForTheTerms) {
  ReachMainScene();
  for (const char* name : {"Configuration.json", "SaveGame.json", "SaveGameB.json"}) {
    EXPECT_TRUE(Encrypter::IsEncryptedStream(files::Read(SavePath(name)))) << name;
  }
  const auto card = Service::Get<MemoryCard>();
  EXPECT_EQ(card->user->GetBootTimes(), 1);
  EXPECT_EQ(card->items->powerUps->GetPowerUp("IcePick").quantity, 3);
  EXPECT_TRUE(card->planetProgression->ExistProgression("Primary", "levelNodes"));
  EXPECT_EQ(platform::Preferences::GetString("APP_VERSION"), "1.0.0");

  // The first window follows from the save at the moment of asking: accepting the terms moves it
  // on to the age gate, and storing any age, here even 0, moves it on to the title.
  EXPECT_EQ(MainFSM::FirstWindow(), "TermsOfServicePopup");
  card->user->SetUserAcceptedTOS();
  EXPECT_EQ(MainFSM::FirstWindow(), "NivoraAgeGatePopup");
  card->user->SetAge(0);
  EXPECT_EQ(MainFSM::FirstWindow(), "HomeMain");
}

TEST_F(Starting, ALaterStartCountsItsBootAndSurvivesADamagedConfiguration) {
  // An existing save may be plain JSON with areas null or left out. Its boot count goes from 1 to
  // 2, and the ice picks that a first start grants are not added.
  files::Write(SavePath("SaveGame.json"), R"({"user": {"timesBoot": 1}, "metaGame": null})");
  files::Write(SavePath("Configuration.json"), "damaged");
  ReachMainScene();
  EXPECT_EQ(Service::Get<MemoryCard>()->user->GetBootTimes(), 2);
  EXPECT_FALSE(Service::Get<MemoryCard>()->items->powerUps->ExistsPowerUp("IcePick"));
  EXPECT_EQ(Service::Get<LegacyConfiguration>()->settings.MaxLives, 5);
  EXPECT_THAT(platform::CrashReporter::Current().breadcrumbs,
              testing::Contains("[LoadDataInPath] Error loading Configuration.json"));
}

TEST_F(Starting, TapsSkipTheSplashAndLoadTheNextSceneOnce) {
  int loads = 0;
  Scenes::OnLoaded.AddOwnerless(
      [&](Ref<Scene> scene, SceneMode) { loads += scene->Name() == "1_Main"; });
  Launch();
  for (int tap = 0; tap < 3; ++tap) Game().Tap({100, 100});
  ASSERT_TRUE(Game().StepUntil([] { return GameManager::isReady; }));
  // Half a second more gives a second load, if the extra taps had caused one, time to be counted.
  Game().StepSeconds(0.5);
  EXPECT_EQ(loads, 1);
}

TEST_F(Starting, TheMainSceneCanBeTheFirstAndSavesThereOnlyWhenForced) {
  int readyEvents = 0;
  // Subscribed before Launch so that no ready event is missed; exactly one is expected even when
  // the splash is left out.
  GameManager::OnGameManagerReady.AddOwnerless([&] { ++readyEvents; });
  Launch("1_Main");
  ASSERT_TRUE(Game().StepUntil([] { return GameManager::isReady; }));
  Game().StepSeconds(1);
  EXPECT_EQ(readyEvents, 1);
  EXPECT_TRUE(WindowManager::Instance()->Initialized);

  const std::string before = files::Read(SavePath("SaveGame.json"));
  // Without the force argument, saving in this scene must leave the file byte for byte as it was.
  GameManager::Instance()->SaveGame();
  EXPECT_EQ(files::Read(SavePath("SaveGame.json")), before);
  GameManager::Instance()->SaveGame(true);
  EXPECT_NE(files::Read(SavePath("SaveGame.json")), before);
}

TEST_F(Starting, MissingContentIsDownloadedFirstAndAFailedBatchCanBeRetried) {
  Settings::Set("content.remoteLabels", "extras");
  AddContent(R"({"text": "Extra", "labels": ["extras"], "body": "more to play"})");
  AddContent(R"({"text": "ContentDownloadConfig",
    "address": "Assets/Data/Quillmoor/Match3/Config/ContentDelivery/ContentDownloadConfig.json",
    "body": [{"assetLabel": "extras", "suggestedAtLevelNumber": 0, "requiredAtLevelNumber": 0}]})");
  Launch();
  local::Server& server = local::LocalServices::Current().GetServer();
  // No frame has run since Launch, so the fault is in place before the game asks for content.
  server.InjectFault("content.*", local::Fault::Status(503));
  Player().WaitForScene("Scene_ContentUpdate");
  std::vector<bool> failures;
  Service::Get<ContentDownloadService>()->OnAllRequiredDownloadsComplete.AddOwnerless(
      [&](bool failed) { failures.push_back(failed); });
  Player().WaitForText("Try again");

  server.ClearFaults();
  Player().Tap("Try again");
  Player().WaitForScene("1_Main");
  // The event comes once per batch: true for the failed attempt, then false for the retry after
  // the faults were cleared.
  EXPECT_THAT(failures, testing::ElementsAre(true, false));
}

TEST_F(Starting, WithoutALevelListTheSplashSaysThatTheGameCannotStart) {
  ExpectError("");
  // The body is a lone opening brace, which does not parse as a level list.
  AddContent(R"({"text": "LevelsList", "body": "{"})");
  Launch();
  Player().WaitForText("Quillmoor could not start");
  // Ten more seconds show that the game stays on the splash and does not move on after the
  // message.
  Game().StepSeconds(10);
  EXPECT_EQ(Scenes::Active()->Name(), "0_Splash");
}

TEST_F(Starting, TheDebugWindowRunsTheTriggerThatIsPicked) {
  Settings::Set("debug.tools", "on");
  std::string ran;
  NivoraDebugTrigger::AddTrigger(NivoraDebugTrigger::TriggerType::Popup, "race_start",
                                 [&] { ran += "first"; });
  // Registers a second action under the same type and name. The first must stay in force, so
  // picking the entry runs it alone.
  NivoraDebugTrigger::AddTrigger(NivoraDebugTrigger::TriggerType::Popup, "race_start",
                                 [&] { ran += "second"; });
  ReachMainScene();
  Game().StepSeconds(2);
  // This key opens the debug window, where the trigger's type is chosen before its name.
  Input::InjectKeyPress(KeyOf('d'));
  Player().Tap("Select a trigger of type Popup");
  Player().Tap("race_start");
  EXPECT_EQ(ran, "first");
}

}  // namespace

}  // namespace quillmoor
