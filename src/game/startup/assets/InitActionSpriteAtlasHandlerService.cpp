#include "engine/reflect/Describe.h"
#include "game/startup/assets/SpriteAtlasHandlerService.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Starts serving sprite atlases.
class InitActionSpriteAtlasHandlerService : public InitAction {
  ENGINE_TYPE(InitActionSpriteAtlasHandlerService, InitAction)

 public:
  InitActionSpriteAtlasHandlerService() : InitAction({"InitActionAssetLoader"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionSpriteAtlasHandlerService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionSpriteAtlasHandlerService");
}

Routine InitActionSpriteAtlasHandlerService::Perform() {
  const auto handler = MakeShared<SpriteAtlasHandlerService>();
  handler->StartHandlingSpriteAtlases();
  Service::Set<SpriteAtlasHandlerService>(handler);
  OnComplete();
  co_return;
}

}  // namespace quillmoor
