#include "apps/shared/Onlooker.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/poi/bubbles/PoiBubble.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/camera/IMetaCameraController.h"
#include "game/tutorials/core/TutorialLookups.h"
#include "game/tutorials/pointers/TutorialArrowController.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/scrim/ScrimCanvas.h"
#include "scenarios/tutorials/TutorialsTest.h"

namespace quillmoor {
namespace {

using Type = TutorialTrigger::TriggerType;

/// A popup the room has, as for an event that has just ended, counted when it shows.
class ReturnPopup : public IPopupProvider {
 public:
  bool HasPopupForLocation(PopupLocation location) override {
    return shown == 0 && location == PopupLocation::Room;
  }
  Shared<PopupInfoConfig> GetPopupInfoConfig() override { return _config; }
  void DisplayPopup(Action<bool> onDisplayCompleted) override {
    ++shown;
    onDisplayCompleted(false);
  }

  int shown = 0;

 private:
  Shared<PopupInfoConfig> _config = [] {
    auto config = MakeShared<PopupInfoConfig>();
    config->ignoresPopupQueueCount = true;
    return config;
  }();
};

/// The first quest's tutorial on a new player's first return from a level.
class FirstQuestTutorialTest : public TutorialsTest {
 protected:
  /// Level 1 won, its own tutorial taken as done, and back in the room.
  void WinTheFirstLevel() {
    Launch();
    Player().WaitForFirstWindow();
    EnterTheVillage();
    TakeTheWelcomeReward();
    Saved()->MarkTriggerExecuted("first-ripples", Type::LevelId);
    Service::Get<PopupService>()->RegisterPopupProvider(_popup);
    TapIntoTheNextLevel();
    WinTheLevelAndGoBack();
  }
  static Ref<PoiBubble> DoorBubble() {
    const Shared<Quest> quest = TutorialLookups::ActiveQuest("VD_OpenTheDoor");
    return quest && quest->marker ? dynamic_cast<PoiBubble*>(quest->marker.get()) : nullptr;
  }
  static bool Lifted(const Ref<Transform>& object) {
    const auto canvas = GameManager::Instance()->scrimSystem->scrimCanvas();
    return object && canvas && object->IsChildOf(canvas->transform);
  }

  Shared<ReturnPopup> _popup = MakeShared<ReturnPopup>();
};

TEST_F(FirstQuestTutorialTest, TheCameraGlidesToTheBubbleAndTheRoomsPopupsWaitUntilTheQuestIsDone) {
  WinTheFirstLevel();
  Player().WaitUntil("the first quest's tutorial", [] { return Loader()->isRunningTutorial(); });
  const Ref<IMetaCameraController> camera = MetaCamera::Get();
  ASSERT_TRUE(camera);
  const float before = camera->currentPosition();
  WaitForTutorialText("tutorial_first_quest");
  EXPECT_NE(camera->currentPosition(), before) << "the camera glides to the bubble";
  const Ref<PoiBubble> bubble = DoorBubble();
  ASSERT_TRUE(bubble);
  EXPECT_TRUE(Lifted(bubble->transform)) << "the bubble stands above the scrim";
  EXPECT_FALSE(FindComponents<TutorialArrow>().empty()) << "an arrow points at it";
  // The room asks for its popups meanwhile, as when an event ends.
  Service::Get<PopupService>()->DisplayLocationPopups(PopupLocation::Room);
  Game().StepSeconds(1);
  EXPECT_EQ(_popup->shown, 0) << "the room's popups are held back";

  Player().Tap("Badge");
  Player().Tap("Accept");
  const auto cinematics = TutorialLookups::Cinematics();
  Player().WaitUntil("the quest's cinematic", [&] { return bool(cinematics->generatedCinematic); });
  Player().Tap("Skip");
  // Then Pip and Clover, in the tutorial's own cinematic.
  Player().WaitForText("That's how the mill comes back");
  EXPECT_TRUE(Loader()->isRunningTutorial());
  EXPECT_EQ(_popup->shown, 0) << "still held back while the tutorial speaks";
  Player().Tap("Skip");
  WaitForTheTutorialsEnd();
  EXPECT_EQ(_popup->shown, 1) << "the popup held back comes once the tutorial is done";
  EXPECT_TRUE(Saved()->HasExecutedTrigger("1", Type::MinLevelReached));
  EXPECT_TRUE(Assets::Get<QuestData>("VD_OpenTheDoor")->IsComplete(false));
  ExpectNothingHeld();
  // The glide to the bubble lasts only as long as the quest: the room's own view comes back.
  Game().StepSeconds(7);
  EXPECT_NEAR(camera->currentPosition(), before, 0.01f) << "the camera is back at the room's home";
  // The first level's and the first quest's steps reach the collector in their order.
  const std::vector<std::string> told = ToldSteps();
  std::vector<std::string> ours;
  for (const std::string& step : told) {
    if (step.starts_with("ftue_level1_") || step.starts_with("ftue_first_quest_"))
      ours.push_back(step.substr(0, step.find(' ')));
  }
  EXPECT_THAT(ours, testing::ElementsAre("ftue_level1_start", "ftue_level1_end",
                                         "ftue_first_quest_start", "ftue_first_quest_end"))
      << fmt::format("{}", fmt::join(told, ", "));
}

}  // namespace
}  // namespace quillmoor
