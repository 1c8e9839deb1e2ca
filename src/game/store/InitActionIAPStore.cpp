#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the in-app store.
class InitActionIAPStore : public InitAction {
  ENGINE_TYPE(InitActionIAPStore, InitAction)

 public:
  InitActionIAPStore()
      : InitAction({"InitActionAssetLoader", "InitActionPopupService", "InitActionMemoryCard",
                    "InitActionPlayFabLoginSequence", "InitActionLogReporter",
                    "InitActionABTestService"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionIAPStore) { type.FullName("Pelvar.Quillmoor.Init.InitActionIAPStore"); }

Routine InitActionIAPStore::Perform() {
  NotBuiltYet("store");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
