#pragma once

#include "engine/timeline/TimelineAsset.h"

namespace engine {

/// The live behaviours of one timeline on one director. Any of their callbacks may destroy it; the
/// caller keeps it in memory until the call returns.
class TimelineGraph {
 public:
  TimelineGraph(Ref<PlayableDirector> director, Shared<TimelineAsset> timeline);

  /// Creates the behaviours and starts them.
  void Start();
  void Destroy();

  void Evaluate(double time, const FrameData& frame);
  /// Sends the markers reached since the last call; after a jump, only the retroactive ones.
  void SendMarkers(double time, bool jumped);
  /// Makes the markers due again for another pass of a loop.
  void RearmMarkers();

  /// Where playing from one time to another must be evaluated next: the last moment of the first
  /// clip that ends in between, else `to`. So no clip is stepped over, and each shows its end.
  double NextStop(double from, double to) const;
  double Duration() const { return _duration; }

 private:
  struct Track {
    Shared<TrackAsset> asset;
    Shared<Playable> mixer;
  };
  struct PendingMarker {
    Shared<Marker> marker;
    Ref<TrackAsset> track;
    bool passed = false;
    bool sent = false;
  };

  Shared<Playable> MakePlayable(Shared<PlayableBehaviour> behaviour, const TimelineClip* clip);
  void EvaluateTrack(const Track& track, double time, const FrameData& frame);
  bool Covers(const TimelineClip& clip, double time) const;
  void SetPlaying(Playable& playable, bool playing, const FrameData& frame);

  Ref<PlayableDirector> _director;
  Shared<TimelineAsset> _timeline;
  std::vector<Track> _tracks;
  std::vector<Shared<Playable>> _playables;  ///< Mixers and clips, in order of creation.
  std::vector<PendingMarker> _markers;       ///< Of all tracks, in order of time.
  double _duration;
  bool _destroyed = false;
};

}  // namespace engine
