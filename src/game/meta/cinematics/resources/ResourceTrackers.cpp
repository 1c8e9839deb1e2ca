#include "game/meta/cinematics/resources/ResourceTrackers.h"

#include "engine/reflect/Describe.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/meta/cinematics/conversation/ConversationCharacter.h"

namespace quillmoor {

ENGINE_DESCRIBE(IResourceTracker) {}

Task<ConversationCharacterPair> IResourceTracker::AcquireCharacter() {
  return CompletedTask(ConversationCharacterPair{});
}
Task<Ref<PlayableDirector>> IResourceTracker::AcquireDirector() {
  return CompletedTask(Ref<PlayableDirector>());
}
Task<Ref<SceneObject>> IResourceTracker::AcquireObject() {
  return CompletedTask(Ref<SceneObject>());
}

}  // namespace quillmoor
