/*
 * Puts a scene object under a clip's control. The behaviour finds the object through its reference
 * when the graph starts and again when the clip begins, then passes the clip's local time to a
 * director on that object whenever it is processed. On leaving the clip the nested director stops
 * first, then the particles, and last the object is deactivated.
 */
#include "engine/timeline/ControlTrack.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/PlayableDirector.h"

namespace engine {
namespace {

class ControlBehaviour : public PlayableBehaviour {
 public:
  ControlBehaviour(ExposedReference source, bool activate)
      : _source(std::move(source)), _activate(activate) {}

  void OnGraphStart(Playable& playable) override {
    // Hides the object ahead of its clip, since it may be active in the scene.
    if (Resolve(playable) && _activate) _object->SetActive(false);
  }

  void OnBehaviourPlay(Playable& playable, const FrameData&) override {
    // Looked up again: the object may have been loaded since the graph was built.
    if (!Resolve(playable)) return;
    if (_activate) _object->SetActive(true);
    if (const auto particles = _object->GetComponent<ParticleSystem>()) particles->Play();
    _nested = _object->GetComponent<PlayableDirector>();
    // A reference to the director's own object would make it drive itself from within its own
    // evaluation.
    if (_nested == playable.director) _nested = nullptr;
  }

  void ProcessFrame(Playable& playable, const FrameData& frame, Ref<Object>) override {
    if (_nested) _nested->Drive(playable.time, frame);
  }

  void OnBehaviourPause(Playable&, const FrameData&) override {
    if (_nested) _nested->Stop();
    if (!_object) return;
    if (const auto particles = _object->GetComponent<ParticleSystem>()) particles->Stop();
    if (_activate) _object->SetActive(false);
  }

 private:
  bool Resolve(const Playable& playable) {
    _object = _source.Resolve(playable.director);
    return static_cast<bool>(_object);
  }

  ExposedReference _source;
  bool _activate;
  Ref<SceneObject> _object;
  Ref<PlayableDirector> _nested;
};

}  // namespace

ENGINE_DESCRIBE(ControlPlayableAsset) { ENGINE_FIELDS(source, activate); }

Shared<PlayableBehaviour> ControlPlayableAsset::CreatePlayable(Ref<PlayableDirector>) {
  return MakeShared<ControlBehaviour>(source, activate);
}

ENGINE_DESCRIBE(ControlTrack) {}

}  // namespace engine
