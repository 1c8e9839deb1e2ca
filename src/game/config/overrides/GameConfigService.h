#pragma once

#include "engine/assets/Assets.h"
#include "game/Game.h"

namespace quillmoor {

/// Loads configuration assets with the overrides of the player's experiments applied.
class GameConfigService : public Object {
 public:
  /// The callback comes in a later frame, and never when the load fails.
  template <class T>
  AssetHandle<T> GetConfig(std::string_view address, Action<Shared<T>> callback) {
    const AssetHandle<T> load = Assets::Load<T>(address);
    load.Then(this, [this, callback](Shared<T> config) {
      if (!config) return;
      ApplyOverrides(config);
      if (callback) callback(config);
    });
    return load;
  }

 private:
  void ApplyOverrides(Ref<Object> config) { NotBuiltYet("config"); }
};

}  // namespace quillmoor
