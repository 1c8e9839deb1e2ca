/*
 * Packs a marker's two settings into notification flags, and lets an examine marker hand a loaded
 * object to the conversation's examine controller.
 */
#include "game/meta/cinematics/tracks/QuillmoorMarker.h"

#include "engine/reflect/Describe.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/conversation/ConversationManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(QuillmoorMarker) { ENGINE_FIELDS(id, _isRetroactive, _shouldTriggerOnce); }
ENGINE_DESCRIBE(QuillmoorMarkerTrack) {}
ENGINE_DESCRIBE(ExamineObjectMarker) { ENGINE_FIELDS(objectToExamineName); }

// Both settings are on by default, which gives 2 | 4 = 6; with neither set the result is 0.
int QuillmoorMarker::flags() const {
  return (_isRetroactive ? int(NotificationFlags::Retroactive) : 0) |
         (_shouldTriggerOnce ? int(NotificationFlags::TriggerOnce) : 0);
}

void ExamineObjectMarker::Process(Ref<Cinematic> cinematic) {
  if (!cinematic || !cinematic->conversationManager()) return;
  // An empty name yields a null object, which is still passed on and so clears the view.
  const Ref<SceneObject> object =
      objectToExamineName.empty() ? Ref<SceneObject>()
                                  : cinematic->GetDynamicallyLoadedResource(objectToExamineName);
  if (const auto examine = cinematic->conversationManager()->conversationExamineController)
    examine->SetObjectToExplore(object);
}

}  // namespace quillmoor
