#include "game/config/overrides/GameConfigService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"
#include "game/tutorials/TutorialLoader.h"
#include "game/tutorials/TutorialTriggerData.h"

namespace quillmoor {

namespace {

constexpr char PATH_TO_TUTORIAL_TRIGGERS[] =
    "Assets/Data/Quillmoor/Tutorials/TutorialTriggerData.asset";

}  // namespace

/// Gives the game manager's tutorial loader its triggers.
QUILLMOOR_START_UP_STEP(InitActionTutorials, "InitActionABTestService")

Routine InitActionTutorials::Perform() {
  const Ref<TutorialLoader> tutorialLoader = TutorialLoader::OfGame();
  const auto configs = Service::Get<GameConfigService>();
  if (!configs) {
    OnComplete();
    co_return;
  }
  // Completes once the triggers have arrived, with the player's variants applied.
  configs->GetConfig<TutorialTriggerData>(
      PATH_TO_TUTORIAL_TRIGGERS,
      Bind(this, [this, tutorialLoader](Shared<TutorialTriggerData> triggers) {
        if (tutorialLoader) tutorialLoader->Init(std::move(triggers));
        OnComplete();
      }));
  co_await NextFrame();
}

}  // namespace quillmoor
