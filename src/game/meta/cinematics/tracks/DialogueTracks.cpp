#include "game/meta/cinematics/tracks/DialogueTracks.h"

#include "engine/reflect/Describe.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/conversation/ConversationDynamicConfigurator.h"
#include "game/meta/cinematics/conversation/ConversationManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(DialogueLineBehaviour) { ENGINE_FIELDS(dialogueLine, pauseOnEnd); }
ENGINE_DESCRIBE(DialogueLineClip) {}
ENGINE_DESCRIBE(DialogueLineTrack) {}
ENGINE_DESCRIBE(DialogueConfigurationBehaviour) { ENGINE_FIELDS(targetConfiguration); }
ENGINE_DESCRIBE(DialogueConfigurationClip) {}
ENGINE_DESCRIBE(DialogueConfigurationTrack) {}

const Type* DialogueLineTrack::ClipType() const { return &DialogueLineClip::StaticType(); }
const Type* DialogueConfigurationTrack::ClipType() const {
  return &DialogueConfigurationClip::StaticType();
}

DialogueLineBehaviour::DialogueLineBehaviour() = default;
void DialogueLineBehaviour::OnPlayableCreate(Playable&) { NotBuiltYet("cinematics"); }
void DialogueLineBehaviour::OnBehaviourPlay(Playable&, const FrameData&) {
  OnDialogueLineBehaviourPlay();
}
void DialogueLineBehaviour::ProcessFrame(Playable&, const FrameData&, Ref<Object>) {
  NotBuiltYet("cinematics");
}
void DialogueLineBehaviour::OnPlayableDestroy(Playable&) {}
void DialogueLineBehaviour::OnInputReceived() { NotBuiltYet("cinematics"); }

void DialogueConfigurationBehaviour::ExecuteBehavior(Playable&, Ref<Object>) {
  if (!cinematic || !cinematic->conversationManager()) return;
  if (const auto configurator = cinematic->conversationManager()->conversationDynamicConfigurator())
    configurator->UseConfiguration(targetConfiguration, false);
}

}  // namespace quillmoor
