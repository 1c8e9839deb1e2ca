/*
 * Bridges the start-up steps and the game manager's own loading. Perform subscribes to the
 * manager's completion event, starts the loading and returns. The step counts as complete when the
 * event arrives, which may be many frames later.
 */
#include "engine/reflect/Describe.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Has the game manager load the level list and the match-3 tables.
class InitActionGameManagerMisc : public InitAction {
  ENGINE_TYPE(InitActionGameManagerMisc, InitAction)

 public:
  InitActionGameManagerMisc()
      : InitAction(
            {"InitActionAssetLoader", "InitActionMemoryCard", "InitActionInventoryService"}) {}

  Routine Perform() override;

 private:
  void HandleMiscInitComplete() {
    // Unsubscribes first, so that the event cannot complete this step twice.
    _gameManager->OnMiscInitComplete.Remove(this,
                                            &InitActionGameManagerMisc::HandleMiscInitComplete);
    OnComplete();
  }

  Ref<GameManager> _gameManager;
};

ENGINE_DESCRIBE(InitActionGameManagerMisc) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionGameManagerMisc");
}

Routine InitActionGameManagerMisc::Perform() {
  _gameManager = GameManager::Instance();
  // Comes before InitMiscSystems, so that the event is caught however soon it is raised.
  _gameManager->OnMiscInitComplete.Add(this, &InitActionGameManagerMisc::HandleMiscInitComplete);
  _gameManager->InitMiscSystems();
  co_return;
}

}  // namespace quillmoor
