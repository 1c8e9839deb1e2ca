#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class PlayableBehaviour;
class PlayableDirector;
struct TimelineClip;

/// The frame that a timeline is being evaluated for.
struct FrameData {
  float deltaTime = 0.f;  ///< The frame's own, even while the timeline's speed is 0.
  float weight = 1.f;
  float effectiveSpeed = 1.f;
  bool seekOccurred = false;  ///< The time was set, not reached by playing.
};

/// A clip or a track as a director runs it. It lasts as long as the director's graph; keep a
/// `Ref<Playable>` to use it outside a callback.
class Playable : public Object {
 public:
  /// The behaviour of one of a track's clips, for its mixer.
  template <class T>
  Shared<T> InputBehaviour(int index) const {
    return inputs.at(index)->behaviour.template As<T>();
  }

  Ref<PlayableDirector> director;
  Shared<PlayableBehaviour> behaviour;
  const TimelineClip* clip = nullptr;    ///< Null for a track.
  std::vector<Shared<Playable>> inputs;  ///< A track's clips, in order.
  /// Seconds into the clip. Setting it lasts until the next evaluation.
  double time = 0.0;
  double previousTime = 0.0;
  double duration = 0.0;
  float weight = 0.f;    ///< 0 outside the clip, and below 1 where it eases or overlaps.
  bool playing = false;  ///< Between `OnBehaviourPlay` and `OnBehaviourPause`.
};

/// What a clip does, or how a track mixes its clips. Each frame a track's playing clips are
/// processed first, then its mixer. `binding` is the object that the director binds to the track.
class PlayableBehaviour : public Object {
  ENGINE_TYPE(PlayableBehaviour, Object)

 public:
  virtual void OnPlayableCreate(Playable& playable) {}
  virtual void OnGraphStart(Playable& playable) {}
  /// The playhead entered the clip.
  virtual void OnBehaviourPlay(Playable& playable, const FrameData& frame) {}
  virtual void ProcessFrame(Playable& playable, const FrameData& frame, Ref<Object> binding) {}
  /// The playhead left the clip, or the director stopped inside it.
  virtual void OnBehaviourPause(Playable& playable, const FrameData& frame) {}
  virtual void OnGraphStop(Playable& playable) {}
  virtual void OnPlayableDestroy(Playable& playable) {}
};

}  // namespace engine
