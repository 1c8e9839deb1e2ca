#pragma once

#include "engine/render/SpriteAtlas.h"
#include "game/Game.h"

namespace quillmoor {

/// Answers the engine's requests for late-bound sprite atlases from the asset loader, and keeps
/// what it loads for the run.
class SpriteAtlasHandlerService : public Object {
 public:
  ~SpriteAtlasHandlerService() override { StoptHandlingSpriteAtlases(); }

  void StartHandlingSpriteAtlases();
  void StoptHandlingSpriteAtlases();

  /// The callback gets none when the load fails.
  void LoadAtlasFromAddressables(std::string atlasId, Action<Shared<SpriteAtlas>> callback);

 private:
  void SpriteAtlasManagerOnAtlasRequested(std::string atlasId,
                                          Action<Shared<SpriteAtlas>> callback);
  void SpriteAtlasManagerOnAtlasRegistered(Shared<SpriteAtlas> atlas) {}
};

}  // namespace quillmoor
