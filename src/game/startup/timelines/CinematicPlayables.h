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

/// A clip of the behaviour `T`, an `ICinematicTimelineHolder`. The behaviour gets the cinematic
/// whether that is set before or after the director builds its graph.
template <class T>
class CinematicPlayableClip : public BehaviourClip, public ICinematicPlayableClip {
 public:
  CinematicPlayableClip() { behaviourTemplate = MakeShared<T>(); }

  Shared<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> director) override {
    _templateInstance = BehaviourClip::CreatePlayable(director).template As<T>();
    _templateInstance->cinematic = _cinematic;
    return _templateInstance;
  }

  void SetCinematic(Ref<Cinematic> cinematic) override {
    _cinematic = cinematic;
    if (_templateInstance) _templateInstance->cinematic = cinematic;
  }

  /// The playing behaviour or, before there is one, its template.
  Shared<T> GetBehavior() const {
    return _templateInstance ? _templateInstance : behaviourTemplate.As<T>();
  }

 private:
  Ref<Cinematic> _cinematic;
  Shared<T> _templateInstance;
};

}  // namespace quillmoor
