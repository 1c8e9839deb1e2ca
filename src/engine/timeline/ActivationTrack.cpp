/*
 * Switches the bound object on while at least one clip of the track is playing and off otherwise.
 * When the playable is destroyed, the chosen setting decides the state the object is left in.
 */
#include "engine/timeline/ActivationTrack.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using After = ActivationTrack::PostPlaybackState;

class ActivationMixer : public PlayableBehaviour {
 public:
  explicit ActivationMixer(After after) : _after(after) {}

  void ProcessFrame(Playable& track, const FrameData&, Ref<Object> binding) override {
    const Ref<SceneObject> object = binding.As<SceneObject>();
    if (!object) return;
    // Runs before SetActive and only when the binding changes, so the remembered state is the
    // object's own and not one set by this mixer.
    if (std::exchange(_object, object) != object) _wasActive = object->ActiveSelf();
    object->SetActive(std::ranges::any_of(track.inputs, [](auto& clip) { return clip->playing; }));
  }

  void OnPlayableDestroy(Playable&) override {
    // Without a processed frame there is no object, and so nothing to restore.
    if (!_object || _after == After::LeaveAsIs) return;
    _object->SetActive(_after == After::Revert ? _wasActive : _after == After::Active);
  }

 private:
  After _after;
  Ref<SceneObject> _object;
  bool _wasActive = false;
};

}  // namespace

ENGINE_DESCRIBE(ActivationTrack) { ENGINE_FIELDS(postPlaybackState); }

Shared<PlayableBehaviour> ActivationTrack::CreateTrackMixer(Ref<PlayableDirector>) {
  return MakeShared<ActivationMixer>(postPlaybackState);
}

const Type* ActivationTrack::BindingType() const { return &SceneObject::StaticType(); }

}  // namespace engine
