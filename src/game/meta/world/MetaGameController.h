#pragma once

#include "game/Game.h"
#include "game/meta/world/IAsyncAssetLoader.h"

namespace quillmoor {

/// Loads the current chapter and runs the story world.
class MetaGameController : public Component {
  ENGINE_TYPE(MetaGameController, Component)

 public:
  /// Loads it at once or, while a chapter is loading, in its turn.
  void RegisterInitializableAsset(Ref<IAsyncAssetLoader> loader) {
    NotBuiltYet("world");
    loader->LoadAsset();
  }
};

}  // namespace quillmoor
