/*
 * Gives managers a default start-up that reports ready within the call and accepts an empty
 * callback.
 */
#include "game/meta/world/story/MetaSystemManager.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

// Wakes after MetaSystemController, which has priority -50.
ENGINE_DESCRIBE(MetaSystemManager) { type.Priority(-40); }

void MetaSystemManager::Initialize(Action<Ref<MetaSystemManager>> onInitialized) {
  if (onInitialized) onInitialized(this);
}

}  // namespace quillmoor
