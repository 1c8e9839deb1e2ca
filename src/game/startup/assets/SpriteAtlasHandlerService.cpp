/*
 * Connects the engine's atlas events to the asset loader. A request travels from the event through
 * the private handler to the load, whose result goes straight to the engine's callback. The
 * service holds no atlas itself, and its subscriptions last from the start call to the stop call
 * or the destructor.
 */
#include "game/startup/assets/SpriteAtlasHandlerService.h"

#include "engine/assets/Assets.h"

namespace quillmoor {

void SpriteAtlasHandlerService::StartHandlingSpriteAtlases() {
  SpriteAtlasManager::atlasRequested.Add(
      this, &SpriteAtlasHandlerService::SpriteAtlasManagerOnAtlasRequested);
  SpriteAtlasManager::atlasRegistered.Add(
      this, &SpriteAtlasHandlerService::SpriteAtlasManagerOnAtlasRegistered);
}

void SpriteAtlasHandlerService::StoptHandlingSpriteAtlases() {
  // Both subscriptions name this object, so they must be gone before it is.
  RemoveAll(this, SpriteAtlasManager::atlasRequested, SpriteAtlasManager::atlasRegistered);
}

void SpriteAtlasHandlerService::SpriteAtlasManagerOnAtlasRequested(
    std::string atlasId, Action<Shared<SpriteAtlas>> callback) {
  LoadAtlasFromAddressables(std::move(atlasId), std::move(callback));
}

void SpriteAtlasHandlerService::LoadAtlasFromAddressables(std::string atlasId,
                                                          Action<Shared<SpriteAtlas>> callback) {
  // The handle is kept by the loader, so the atlas stays for the run.
  Assets::Load<SpriteAtlas>(atlasId).Then(nullptr, std::move(callback));
}

}  // namespace quillmoor
