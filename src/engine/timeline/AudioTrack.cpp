/*
 * Plays a sound for as long as the playhead is in its clip. The asset makes a behaviour that adds
 * an audio source to the director on the first frame that advances, sets its volume from the
 * clip's weight whenever it is processed, and stops and destroys it on leaving.
 */
#include "engine/timeline/AudioTrack.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"
#include "engine/timeline/PlayableDirector.h"

namespace engine {
namespace {

/// Each playing clip has a source of its own, so that clips can overlap.
class AudioBehaviour : public PlayableBehaviour {
 public:
  explicit AudioBehaviour(Ref<AudioPlayableAsset> sound) : _sound(sound) {}

  void ProcessFrame(Playable& playable, const FrameData& frame, Ref<Object> binding) override {
    // An effective speed of 0, as `PlayableDirector::Evaluate` passes, starts no sound; a source
    // that already plays still gets its volume.
    if (!_source && frame.effectiveSpeed > 0.f) Start(playable.director, binding.As<AudioSource>());
    if (_source) _source->volume = _sound->volume * frame.weight;
  }

  void OnBehaviourPause(Playable&, const FrameData&) override {
    if (_source) _source->Stop();
    // Emptied here, so that entering the clip again starts a new source.
    Destroy(std::exchange(_source, nullptr));
  }

 private:
  void Start(Ref<PlayableDirector> director, Ref<AudioSource> bound) {
    _source = director->AddComponent<AudioSource>();
    if (bound) _source->output = bound->output;
    _source->loop = _sound->loop;
    _source->SetClip(_sound->clip);
    _source->Play();
  }

  Ref<AudioPlayableAsset> _sound;
  Ref<AudioSource> _source;
};

}  // namespace

ENGINE_DESCRIBE(AudioPlayableAsset) { ENGINE_FIELDS(clip, volume, loop); }

Shared<PlayableBehaviour> AudioPlayableAsset::CreatePlayable(Ref<PlayableDirector>) {
  return MakeShared<AudioBehaviour>(this);
}

double AudioPlayableAsset::DefaultDuration() const {
  return clip ? clip->Length() : Base::DefaultDuration();
}

ENGINE_DESCRIBE(AudioTrack) {}

const Type* AudioTrack::BindingType() const { return &AudioSource::StaticType(); }

}  // namespace engine
