/*
 * Loads the corrections asset, has it apply itself to the save, and calls OnComplete from the
 * load's callback, also when the load yields null, so that a missing asset still ends the step.
 */
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/config/overrides/MemoryConfigOverride.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Applies the configured corrections to the save. It runs last, and nothing waits for it.
class InitMemoryConfigOverride : public InitAction {
  ENGINE_TYPE(InitMemoryConfigOverride, InitAction)

 public:
  Routine Perform() override;

 private:
  void OnLoaded(Shared<MemoryConfigOverride> config);

  Shared<MemoryConfigOverride> _config;
};

ENGINE_DESCRIBE(InitMemoryConfigOverride) {}

Routine InitMemoryConfigOverride::Perform() {
  Assets::Load<MemoryConfigOverride>(MemoryConfigOverride::kAddress)
      .Then(this, [this](Shared<MemoryConfigOverride> config) { OnLoaded(std::move(config)); });
  // Without a co_await this body would not be a coroutine; it does not wait for the load.
  co_await NextFrame();
}

void InitMemoryConfigOverride::OnLoaded(Shared<MemoryConfigOverride> config) {
  _config = std::move(config);
  if (!_config) return OnComplete();
  _config->Perform(Bind(this, [this] { OnComplete(); }));
}

}  // namespace quillmoor
