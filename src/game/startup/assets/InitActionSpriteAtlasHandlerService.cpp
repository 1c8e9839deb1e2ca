/*
 * Creates the atlas handler, subscribes it to the engine's events and then registers it as a
 * service, since the local reference ends with the step and the handler's destructor would
 * unsubscribe it.
 */
#include "game/startup/assets/SpriteAtlasHandlerService.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Starts serving sprite atlases.
QUILLMOOR_START_UP_STEP(InitActionSpriteAtlasHandlerService, "InitActionAssetLoader")

Routine InitActionSpriteAtlasHandlerService::Perform() {
  const auto handler = MakeShared<SpriteAtlasHandlerService>();
  handler->StartHandlingSpriteAtlases();
  Service::Set<SpriteAtlasHandlerService>(handler);
  OnComplete();
  co_return;
}

}  // namespace quillmoor
