/*
 * A start-up step that names four others as its prerequisites and reports its end through
 * `OnComplete`.
 */
#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the popups that configuration defines.
class InitActionConfigurablePopupService : public InitAction {
  ENGINE_TYPE(InitActionConfigurablePopupService, InitAction)

 public:
  InitActionConfigurablePopupService()
      : InitAction({"InitActionPopupService", "InitActionTimeService", "InitActionMemoryCard",
                    "InitActionPlayFabServices"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionConfigurablePopupService) {
  // The registered name differs from the C++ one, whose namespace is just `quillmoor`.
  type.FullName("Pelvar.Quillmoor.Init.InitActionConfigurablePopupService");
}

Routine InitActionConfigurablePopupService::Perform() {
  NotBuiltYet("screens");
  OnComplete();
  // With no `co_await` in the body, this is what makes the function a coroutine.
  co_return;
}

}  // namespace quillmoor
