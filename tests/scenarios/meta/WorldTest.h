#pragma once

#include "game/meta/world/MetaGameController.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/transitions/ScreenTransition.h"
#include "game/ui/windows/transitions/TransitionManager.h"
#include "scenarios/ScenarioTest.h"

/// The fixture for tests in the story world, which a new player reaches through the title.
class WorldTest : public ScenarioTest {
 protected:
  /// A new player in the first room, once it has loaded and its welcome reward is taken.
  engine::Ref<quillmoor::MetaGameController> ReachTheWorld() {
    Boot();
    EnterTheVillage();
    WaitForLoad();
    TakeTheWelcomeReward();
    return quillmoor::MetaGameController::Find();
  }
  /// Until the room on show has loaded and no screen transition runs.
  void WaitForLoad() {
    using quillmoor::MetaGameController;
    Game().StepUntil([] {
      const auto controller = MetaGameController::Find();
      return controller && controller->lastVisitedChapterLocation() &&
             controller->loadingStage() == MetaGameController::ChapterLoadingStage::Finished &&
             !quillmoor::Service::Get<quillmoor::TransitionManager>()
                  ->GetActiveTransition<quillmoor::ScreenTransition>();
    });
  }
  /// Loads a room as a button does, and waits until it is up.
  void LoadChapter(std::string chapter, std::string location = "") {
    const engine::Task<> load = quillmoor::MetaGameController::Find()->LoadChapterAsync(
        std::move(chapter), std::move(location), false, nullptr);
    Game().StepUntil([load] { return load.IsDone(); });
    WaitForLoad();
  }
};
