#pragma once

#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/ui/MetaGameDecoChoiceWindowLogic.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/tutorials/TutorialLoader.h"
#include "game/tutorials/TutorialTriggerData.h"
#include "game/tutorials/core/TutorialData.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/scrim/ScrimSystem.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "local/LocalServices.h"
#include "local/analytics/AnalyticsCollector.h"
#include "local/server/Server.h"
#include "scenarios/LevelTest.h"

/// The fixture for the tutorials: a player new to them, and what they leave held.
class TutorialsTest : public LevelTest {
 protected:
  TutorialsTest() { WithTutorials(); }

  static engine::Ref<quillmoor::TutorialLoader> Loader() {
    return quillmoor::TutorialLoader::OfGame();
  }
  static engine::Shared<quillmoor::save::Tutorials> Saved() {
    return quillmoor::Service::Get<quillmoor::MemoryCard>()->tutorials;
  }
  /// A trigger of the kind `Generic` for a tutorial of the content, for `LoadTutorial`.
  static void AddTrigger(std::string id, std::string_view tutorial) {
    using namespace quillmoor;
    auto trigger = engine::MakeShared<TutorialTrigger>();
    trigger->triggerId = std::move(id);
    trigger->triggerType = TutorialTrigger::TriggerType::Generic;
    trigger->tutorialData = engine::Assets::Get<TutorialData>(tutorial);
    engine::Assets::Get<TutorialTriggerData>(
        "Assets/Data/Quillmoor/Tutorials/TutorialTriggerData.asset")
        ->triggers.push_back(trigger);
  }
  void RunTutorial(std::string id, std::string_view tutorial) {
    AddTrigger(id, tutorial);
    Loader()->LoadTutorial(id, quillmoor::TutorialTrigger::TriggerType::Generic);
  }
  /// Into the first room with its welcome chest opened.
  void ReachTheVillage() {
    Launch();
    Player().WaitForFirstWindow();
    EnterTheVillage();
    TakeTheWelcomeReward();
    Game().StepSeconds(2);
  }
  /// The choice of a look for the mill's hearth, open over the room.
  void OpenTheHearthsChoice() {
    using namespace quillmoor;
    const auto asked = engine::Assets::Get<DecoQuestion>("Deco_MillHearth");
    WindowManager::Instance()->NavigateTo(
        "MetaGameDecoChoice",
        engine::MakeShared<MetaGameDecoChoiceViewConfigurator::DecoWindowConfiguration>(
            asked, nullptr, nullptr, nullptr, true, true));
    Player().WaitFor("MetaGameDecoChoice/Accept");
  }
  /// The level on the screen won by hand, its win popup put away, and back in the village.
  void WinTheLevelAndGoBack() {
    Level().WaitForStableBoard();
    Level().WinByHand();
    Player().WaitFor("WinPopup");
    Game().StepSeconds(1.5);
    Player().Tap("WinPopup/Scrim");
    Player().WaitForScene("2_Metagame");
  }
  void WaitForTutorialText(std::string_view key) {
    Player().WaitForText(quillmoor::Localized(key));
  }
  void WaitForTheTutorialsEnd() {
    Player().WaitUntil("the tutorial's end", [] { return !Loader()->isRunningTutorial(); });
  }
  /// The tutorial steps the analytics collector has heard, in order: each "id number type".
  static std::vector<std::string> ToldSteps() {
    const auto& collector =
        local::LocalServices::Current().GetServer().Get<local::AnalyticsCollector>();
    std::vector<std::string> steps;
    for (const engine::Json& each : collector.Events("GameTutorial")) {
      const engine::Json& event = each["event"];
      steps.push_back(fmt::format("{} {} {}", event["stepId"].StringOr(""),
                                  event["stepNum"].AsInt(),
                                  event["customData"].Get("tutorial_type").StringOr("")));
    }
    return steps;
  }
  /// The ids of the told steps that are among these, in the order told.
  static std::vector<std::string> ToldOf(std::initializer_list<std::string_view> ids) {
    std::vector<std::string> told;
    for (const std::string& step : ToldSteps()) {
      std::string id = step.substr(0, step.find(' '));
      if (std::ranges::find(ids, id) != ids.end()) told.push_back(std::move(id));
    }
    return told;
  }
  /// The level is lost: its tutorial of that level ends, holds nothing, and is not recorded, so
  /// that it starts again next time.
  void LoseTheLevelAndExpectItsTutorialUnrecorded(const std::string& level) {
    quillmoor::Match3Manager::Instance()->logic->ChangeStateToLoseGame();
    Game().StepSeconds(1);
    ExpectNothingHeld();
    EXPECT_FALSE(
        Saved()->HasExecutedTrigger(level, quillmoor::TutorialTrigger::TriggerType::LevelId));
  }
  /// No tutorial runs, and nothing of one holds the screen or the player's input.
  static void ExpectNothingHeld() {
    using namespace quillmoor;
    EXPECT_FALSE(Loader()->isRunningTutorial());
    EXPECT_FALSE(GameManager::Instance()->scrimSystem->hasActiveScrim());
    const auto input = InputManager::Instance();
    EXPECT_EQ(std::ranges::count(input->LockedContexts, InputManagerLockContext::Tutorial), 0);
    EXPECT_EQ(int(input->androidBackButtonLock) & int(AndroidBackButtonLockContext::Match3Tutorial |
                                                      AndroidBackButtonLockContext::InputLock),
              0);
  }
};
