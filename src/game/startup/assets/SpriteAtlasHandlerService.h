#pragma once

#include "engine/assets/Assets.h"
#include "game/Game.h"

namespace quillmoor {

/// Loads sprite atlases on request and keeps them for the run. The atlas of a sprite that is drawn
/// needs no request: the engine binds it at first use.
class SpriteAtlasHandlerService : public Object {
 public:
  /// The callback gets none when the load fails.
  void LoadAtlasFromAddressables(std::string_view atlasId, Action<Shared<Asset>> callback) {
    Assets::Load<Asset>(atlasId).Then(this, std::move(callback));
  }
};

}  // namespace quillmoor
