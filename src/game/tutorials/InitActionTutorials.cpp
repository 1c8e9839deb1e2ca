#include "engine/reflect/Describe.h"
#include "game/config/overrides/GameConfigService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/InitAction.h"
#include "game/tutorials/TutorialLoader.h"
#include "game/tutorials/TutorialTriggerData.h"

namespace quillmoor {

/// Gives the game manager's tutorial loader its triggers.
class InitActionTutorials : public InitAction {
  ENGINE_TYPE(InitActionTutorials, InitAction)

 public:
  static constexpr char PATH_TO_TUTORIAL_TRIGGERS[] =
      "Assets/Data/Quillmoor/Tutorials/TutorialTriggerData.asset";

  InitActionTutorials() : InitAction({"InitActionABTestService"}) {}

  Routine Perform() override;

 private:
  Ref<TutorialLoader> _tutorialLoader;
};

ENGINE_DESCRIBE(InitActionTutorials) { type.FullName("Pelvar.Quillmoor.Init.InitActionTutorials"); }

Routine InitActionTutorials::Perform() {
  _tutorialLoader = TutorialLoader::OfGame();
  const auto configs = Service::Get<GameConfigService>();
  if (!configs) {
    OnComplete();
    co_return;
  }
  // Completes once the triggers have arrived, with the player's variants applied.
  configs->GetConfig<TutorialTriggerData>(PATH_TO_TUTORIAL_TRIGGERS,
                                          Bind(this, [this](Shared<TutorialTriggerData> triggers) {
                                            if (_tutorialLoader)
                                              _tutorialLoader->Init(std::move(triggers));
                                            OnComplete();
                                          }));
  co_await NextFrame();
}

}  // namespace quillmoor
