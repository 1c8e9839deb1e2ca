/*
 * Connects timeline tracks to scene objects by name at run time. Each entry pairs a track name
 * with a scene reference id; the binder looks up both in turn and hands the pair to the director.
 * An entry with either half missing is passed over, so the others still bind.
 */
#include "game/meta/cinematics/DynamicTimelineBinding.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/meta/world/groups/SceneReferenceManager.h"
#include "game/ui/windows/animations/SelfContainedAnimation.h"

namespace quillmoor {

ENGINE_DESCRIBE(DynamicTimelineBinding::TimelineBindData) {
  ENGINE_FIELDS(trackName, trackType, sceneObject);
}
ENGINE_DESCRIBE(DynamicTimelineBinding) {
  ENGINE_FIELDS(_director, _dynamicBindings);
  ENGINE_METHODS(BindTimelineTracks);
}

Ref<Object> DynamicTimelineBinding::TimelineBindData::GetObjectInScene() const {
  const auto references = SceneReferenceManager::Instance();
  const Ref<SceneObject> object = references ? references->Find(sceneObject) : nullptr;
  if (!object) return {};
  // The track type decides which part of the object is bound. Animators and self-contained
  // animations may sit on a child; if there is none, the result is empty and the entry is skipped.
  switch (trackType) {
    case DynamicTrackType::Animation:
      return object->GetComponentInChildren<Animator>();
    case DynamicTrackType::TransformTween:
      return object->transform;
    case DynamicTrackType::SelfContainedAnimation:
      return object->GetComponentInChildren<quillmoor::SelfContainedAnimation>();
    default:
      return object;
  }
}

Shared<TrackAsset> DynamicTimelineBinding::GetTrackByName(std::string_view trackName,
                                                          const Shared<TimelineAsset>& timeline) {
  return timeline ? timeline->FindTrack(trackName) : nullptr;
}

void DynamicTimelineBinding::BindTimelineTracks() {
  if (!_director || !_director->Timeline()) return;
  for (const TimelineBindData& entry : _dynamicBindings) {
    const auto track = GetTrackByName(entry.trackName, _director->Timeline());
    const Ref<Object> object = entry.GetObjectInScene();
    // A failed lookup leaves whatever binding the track already had.
    if (track && object) _director->SetGenericBinding(track, object);
  }
}

}  // namespace quillmoor
