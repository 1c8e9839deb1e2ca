/*
 * Puts sounds on a timeline: each clip asset makes a QuillmoorAudioBehavior that holds the key to
 * play. The key is settled when the playable is created; during playback OnBehaviourPlay arms the
 * behaviour, and the next ProcessFrame plays the key.
 */
#include "game/audio/triggers/QuillmoorAudioTrack.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/audio/AudioManager.h"
#include "game/meta/world/characters/NPCCharacter.h"
#include "game/meta/world/characters/NPCManager.h"

namespace quillmoor {
namespace {

Shared<PlayableBehaviour> BehaviourFor(std::string audioKey) {
  const auto behaviour = MakeShared<QuillmoorAudioBehavior>();
  behaviour->audioKey = std::move(audioKey);
  return behaviour;
}

}  // namespace

ENGINE_DESCRIBE(QuillmoorAudioBehavior) { ENGINE_FIELDS(audioKey); }
ENGINE_DESCRIBE(QuillmoorAudioClip) { ENGINE_FIELDS(audioKey); }
ENGINE_DESCRIBE(QuillmoorCharacterFoleyAudioClip) {
  ENGINE_FIELDS(metaCharacterFoley, audioCharacterFoleyName);
}
ENGINE_DESCRIBE(QuillmoorAudioTrack) {}
ENGINE_DESCRIBE(TempletedTimelineAudioComponent) { ENGINE_FIELDS(_templetedTimelineAudioKey); }
ENGINE_DESCRIBE(AudioCharacterFoleyKeys) { ENGINE_FIELDS(_audioCharacterFoleyKeys); }

void QuillmoorAudioBehavior::ProcessFrame(Playable&, const FrameData&, Ref<Object>) {
  // Later frames of the same pass find the flag down, so the sound does not start again on each of
  // them.
  if (std::exchange(_isDue, false)) AudioManager::Play(audioKey);
}

Shared<PlayableBehaviour> QuillmoorAudioClip::CreatePlayable(Ref<PlayableDirector> director) {
  const auto owner = director->GetComponent<TempletedTimelineAudioComponent>();
  // The clip's own key wins over the one on the director's object.
  return BehaviourFor(audioKey.empty() && owner ? owner->templetedTimelineAudioKey() : audioKey);
}

Shared<PlayableBehaviour> QuillmoorCharacterFoleyAudioClip::CreatePlayable(Ref<PlayableDirector>) {
  // The test runs once, here, so a character who comes into view later in the cinematic stays
  // unheard.
  return BehaviourFor(IsCharacterOnScreen() ? metaCharacterFoley : "");
}

bool QuillmoorCharacterFoleyAudioClip::IsCharacterOnScreen() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return false;
  // Only a successful search is kept; a character not found is looked for again on the next call.
  if (!_npcTransform) _npcTransform = FindCharacter();
  if (!_npcTransform) return false;
  const Vec3 point = camera->WorldToViewportPoint(_npcTransform->Position());
  // Viewport x and y run from 0 to 1 across the screen, and z is the depth in front of the camera;
  // a point behind it can still have x and y in range. Only the transform's position counts: at y
  // = 1.1 the character is off screen, however much of the figure shows.
  return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

Ref<Transform> QuillmoorCharacterFoleyAudioClip::FindCharacter() const {
  if (!NPCManager::IsInstanceValid()) return nullptr;
  const auto character = NPCManager::Instance()->GetCharacterById(audioCharacterFoleyName);
  return character ? character->transform : nullptr;
}

}  // namespace quillmoor
