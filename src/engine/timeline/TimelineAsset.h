#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/reflect/Type.h"
#include "engine/timeline/Marker.h"
#include "engine/timeline/Playable.h"

namespace engine {

/// The settings of a clip, from which each graph gets a behaviour of its own.
class PlayableAsset : public Asset {
  ENGINE_TYPE(PlayableAsset, Asset)

 public:
  /// Null for a clip that only its track's mixer reads. Usually `Clone(behaviourTemplate)`.
  virtual Shared<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> director) { return {}; }
  /// The length of a clip that content gives none.
  virtual double DefaultDuration() const { return 0.1; }
};

/// A clip asset that is just a behaviour's fields. Content writes them in the clip itself.
class BehaviourClip : public PlayableAsset {
  ENGINE_TYPE(BehaviourClip, PlayableAsset)

 public:
  Shared<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> director) override;
  void ReadFrom(const Json& json, ReadContext& context) override;

  /// Set by the subclass's constructor; each graph plays a copy of its described fields.
  Shared<PlayableBehaviour> behaviourTemplate;
};

/// A clip's place on its track, in seconds.
struct TimelineClip {
  double End() const { return start + duration; }
  /// 1 within the clip, falling smoothly to 0 over its eased ends.
  float WeightAt(double time) const;

  std::string displayName;
  double start = 0.0;
  double duration = 0.0;
  double easeIn = 0.0;  ///< An overlap with a neighbour becomes an ease of both.
  double easeOut = 0.0;
  double clipIn = 0.0;  ///< The local time at `start`.
  double timeScale = 1.0;
  Shared<PlayableAsset> asset;
};

/// A row of clips and markers that act on one bound object.
class TrackAsset : public Asset {
  ENGINE_TYPE(TrackAsset, Asset)

 public:
  /// Null for a track whose clips act by themselves.
  virtual Shared<PlayableBehaviour> CreateTrackMixer(Ref<PlayableDirector> director) { return {}; }
  /// The class of clips that name no "type".
  virtual const Type* ClipType() const { return nullptr; }
  /// When a scene object is bound, the track is given its first component of this class.
  virtual const Type* BindingType() const { return nullptr; }

  /// Keeps the clips in order of start.
  void AddClip(TimelineClip clip);
  double End() const;

  void ReadFrom(const Json& json, ReadContext& context) override;

  std::vector<TimelineClip> clips;
  std::vector<Shared<Marker>> markers;  ///< In order of time.
  /// The path from the director to the object to use when the director binds none; "." is its own.
  std::string bind;
  bool muted = false;

 private:
  TimelineClip ReadClip(const Json& json, ReadContext& context) const;
};

/// A track of the kind `Base` whose clips that name no "type" are of the kind `Clip`.
template <class Clip, class Base = TrackAsset>
class TrackOf : public Base {
 public:
  const Type* ClipType() const override { return &Clip::StaticType(); }
};

/// A track for markers alone.
class MarkerTrack : public TrackAsset {
  ENGINE_TYPE(MarkerTrack, TrackAsset)
};

/// Tracks of clips for a `PlayableDirector`; see docs/animation.md for the format.
class TimelineAsset : public Asset {
  ENGINE_TYPE(TimelineAsset, Asset)

 public:
  /// `fixedDuration`, else the end of the last clip or marker.
  double Duration() const;
  /// The first track of that name, or null.
  Shared<TrackAsset> FindTrack(std::string_view trackName) const;

  std::vector<Shared<TrackAsset>> tracks;
  std::optional<double> fixedDuration;
};

}  // namespace engine
