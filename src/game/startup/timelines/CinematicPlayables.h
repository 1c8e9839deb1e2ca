#pragma once

#include "engine/timeline/Playable.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/Game.h"

namespace quillmoor {

/// A clip's behaviour that needs the cinematic being played.
class ICinematicTimelineHolder {
 public:
  virtual ~ICinematicTimelineHolder() = default;

  Ref<Cinematic> cinematic;
};

/// A clip that passes the cinematic on to its behaviour.
class ICinematicPlayableClip {
 public:
  virtual ~ICinematicPlayableClip() = default;

  virtual void SetCinematic(Ref<Cinematic> cinematic) = 0;
};

/// A track that hands the cinematic to each of its clips that takes one.
class CinematicPlayableTrack : public TrackAsset {
  ENGINE_TYPE(CinematicPlayableTrack, TrackAsset)

 public:
  void SetCinematic(Ref<Cinematic> cinematic);
};

/// A clip of the behaviour `T` that keeps the copy it plays.
template <class T>
class PlayingBehaviourClip : public BehaviourClip {
 public:
  PlayingBehaviourClip() { behaviourTemplate = MakeShared<T>(); }

  Shared<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> director) override {
    _playing = BehaviourClip::CreatePlayable(director).template As<T>();
    return _playing;
  }

  /// The playing behaviour or, before there is one, its template.
  Shared<T> GetBehavior() const { return _playing ? _playing : behaviourTemplate.template As<T>(); }

 protected:
  Shared<T> _playing;
};

/// A clip of the behaviour `T`, an `ICinematicTimelineHolder`. The behaviour gets the cinematic
/// whether that is set before or after the director builds its graph.
template <class T>
class CinematicPlayableClip : public PlayingBehaviourClip<T>, public ICinematicPlayableClip {
 public:
  Shared<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> director) override {
    PlayingBehaviourClip<T>::CreatePlayable(director);
    this->_playing->cinematic = _cinematic;
    return this->_playing;
  }

  void SetCinematic(Ref<Cinematic> cinematic) override {
    _cinematic = cinematic;
    if (this->_playing) this->_playing->cinematic = cinematic;
  }

 private:
  Ref<Cinematic> _cinematic;
};

}  // namespace quillmoor
