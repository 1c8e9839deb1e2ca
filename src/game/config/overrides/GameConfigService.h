#pragma once

#include "engine/assets/Assets.h"
#include "game/Game.h"

namespace quillmoor {

/// Loads configuration assets with the overrides of the player's experiments applied. It caches
/// nothing: every call loads again and applies the overrides again.
class GameConfigService : public Object {
 public:
  /// Without a service of experiments, configuration is handed over as it is.
  explicit GameConfigService(Shared<ABTestService> abTestService = nullptr)
      : _abTestService(std::move(abTestService)) {}

  /// The callback comes in a later frame, and never when the load fails. The overrides reach the
  /// object and the testable objects it owns.
  template <class T>
  AssetHandle<T> GetConfig(std::string_view address, Action<Shared<T>> callback) {
    const AssetHandle<T> load = Assets::Load<T>(address);
    load.Then(this, [this, callback](Shared<T> config) {
      if (!config) return;
      ApplyOverrides(config, true);
      if (callback) callback(config);
    });
    return load;
  }
  /// Every `T` under the label; the overrides reach each of them but not what they own.
  template <class T>
  LabelHandle<T> GetConfigs(std::string_view label, Action<std::vector<Shared<T>>> callback) {
    const LabelHandle<T> load = Assets::LoadLabel<T>(label);
    load.Then(this, [this, callback](std::vector<Shared<T>> configs) {
      if (configs.empty()) return;
      for (const auto& config : configs) ApplyOverrides(config, false);
      if (callback) callback(configs);
    });
    return load;
  }

 private:
  void ApplyOverrides(Ref<Object> config, bool withTestableObjects);

  Shared<ABTestService> _abTestService;
};

}  // namespace quillmoor
