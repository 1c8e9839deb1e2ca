/*
 * Runs the live behaviours of a timeline's clips and mixers. `Start` builds a playable for each
 * unmuted track and each of its clips, and calls their first hooks. `Evaluate` pauses the clips
 * that the playhead has left, then processes each track's covered clips and its mixer;
 * `SendMarkers` follows for the same time. `Destroy` may be called from within a hook, so
 * `_destroyed` is checked before further ones.
 */
#include "engine/timeline/TimelineGraph.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/PlayableDirector.h"

namespace engine {
namespace {

/// How long before its end a clip's last moment lies.
constexpr double kInstant = 1e-6;

/// Calls a hook of the playable's behaviour, if it has one, and survives its errors.
template <class Hook, class... Args>
void Call(Playable& playable, Hook hook, const Args&... args) {
  // Holds the behaviour for the length of the call, in case the hook drops the playable's own.
  const Shared<PlayableBehaviour> behaviour = playable.behaviour;
  if (!behaviour) return;
  Guarded(behaviour->GetType().Name(), [&] { (*behaviour.*hook)(playable, args...); });
}

}  // namespace

TimelineGraph::TimelineGraph(Ref<PlayableDirector> director, Shared<TimelineAsset> timeline)
    : _director(director), _timeline(std::move(timeline)), _duration(_timeline->Duration()) {}

void TimelineGraph::Start() {
  for (const Shared<TrackAsset>& track : _timeline->tracks) {
    // A muted track gives no playables or markers, though `TimelineAsset::Duration` still counts
    // it.
    if (track->muted) continue;
    const Shared<Playable> mixer = MakePlayable(track->CreateTrackMixer(_director), nullptr);
    for (const TimelineClip& clip : track->clips) {
      // The playable keeps a pointer into `clips`, so clips must not be added to or removed from
      // the track while the graph lives.
      mixer->inputs.push_back(MakePlayable(clip.asset->CreatePlayable(_director), &clip));
    }
    _tracks.push_back({track, mixer});
    for (const Shared<Marker>& marker : track->markers) _markers.push_back({marker, track});
  }
  std::ranges::stable_sort(_markers, {}, [](const auto& pending) { return pending.marker->time; });

  // Two passes, so that the creation hooks of the whole graph come before the first
  // `OnGraphStart`.
  for (const auto hook : {&PlayableBehaviour::OnPlayableCreate, &PlayableBehaviour::OnGraphStart}) {
    for (const Shared<Playable>& playable : _playables) {
      if (!_destroyed) Call(*playable, hook);
    }
  }
}

Shared<Playable> TimelineGraph::MakePlayable(Shared<PlayableBehaviour> behaviour,
                                             const TimelineClip* clip) {
  auto playable = MakeShared<Playable>();
  playable->director = _director;
  playable->behaviour = std::move(behaviour);
  playable->clip = clip;
  playable->duration = clip ? clip->duration * clip->timeScale : _duration;
  _playables.push_back(playable);
  return playable;
}

void TimelineGraph::Destroy() {
  _destroyed = true;
  // Pause, stop and destroy hooks run in that order over the whole graph; only playables still
  // playing get the pause.
  for (const auto& playable : _playables) SetPlaying(*playable, false, {.weight = 0.f});
  for (const auto& playable : _playables) Call(*playable, &PlayableBehaviour::OnGraphStop);
  for (const auto& playable : _playables) Call(*playable, &PlayableBehaviour::OnPlayableDestroy);
}

void TimelineGraph::Evaluate(double time, const FrameData& frame) {
  // Every clip that is over lets go before any other begins.
  for (const Shared<Playable>& playable : _playables) {
    const bool over = playable->playing && playable->clip && !Covers(*playable->clip, time);
    if (over) SetPlaying(*playable, false, frame);
  }
  for (const Track& track : _tracks) EvaluateTrack(track, time, frame);
}

void TimelineGraph::EvaluateTrack(const Track& track, double time, const FrameData& frame) {
  const Ref<Object> binding = _director->GetGenericBinding(track.asset);
  const auto process = [&](Playable& playable) {
    FrameData own = frame;
    own.weight = playable.weight;
    if (!_destroyed) SetPlaying(playable, true, own);
    if (!_destroyed) Call(playable, &PlayableBehaviour::ProcessFrame, own, binding);
  };

  for (const Shared<Playable>& input : track.mixer->inputs) {
    const TimelineClip& clip = *input->clip;
    const bool covered = Covers(clip, time);
    input->previousTime = input->time;
    // A clip that the playhead is outside of gets its nearest edge. With start 2, duration 3,
    // `clipIn` 1 and time scale 2, time 4 gives 1 + 2 * 2 = 5.
    input->time = clip.clipIn + Clamp(time - clip.start, 0.0, clip.duration) * clip.timeScale;
    input->weight = covered ? clip.WeightAt(time) : 0.f;
    if (covered) process(*input);
  }
  track.mixer->previousTime = std::exchange(track.mixer->time, time);
  track.mixer->weight = 1.f;
  process(*track.mixer);
}

bool TimelineGraph::Covers(const TimelineClip& clip, double time) const {
  // The timeline's end belongs to the clips that reach it.
  time = std::min(time, _duration - kInstant) + kInstant / 2;
  // The added half instant absorbs rounding at a start. With a duration of 2, time 2 becomes
  // 1.9999995, still before an end at 2.
  return time >= clip.start && time < clip.End();
}

void TimelineGraph::SetPlaying(Playable& playable, bool playing, const FrameData& frame) {
  if (std::exchange(playable.playing, playing) == playing) return;
  Call(playable,
       playing ? &PlayableBehaviour::OnBehaviourPlay : &PlayableBehaviour::OnBehaviourPause, frame);
}

void TimelineGraph::SendMarkers(double time, bool jumped) {
  for (PendingMarker& pending : _markers) {
    Marker& marker = *pending.marker;
    const bool reached = marker.time <= time + kInstant;
    // Goes on only at the change from not passed to passed; a jump back makes `reached` false and
    // so arms the marker again.
    if (std::exchange(pending.passed, reached) || !reached || _destroyed) continue;
    // A jump to 3 passes over a marker at 1, while a jump to 1 lands on it and counts as reaching
    // it.
    const bool jumpedOver = jumped && marker.time < time - kInstant;
    if ((jumpedOver && !marker.IsRetroactive()) || (pending.sent && marker.TriggersOnce()))
      continue;

    pending.sent = true;
    const Ref<SceneNode> bound = _director->GetGenericBinding(pending.track).As<SceneNode>();
    const Ref<SceneObject> receiver = bound ? bound->sceneObject : _director->sceneObject;
    Guarded(marker.GetType().Name(), [&] { marker.Send(_director, receiver); });
  }
}

void TimelineGraph::RearmMarkers() {
  // `sent` is kept, so a marker that triggers once stays silent in later loops.
  for (PendingMarker& pending : _markers) pending.passed = false;
}

double TimelineGraph::NextStop(double from, double to) const {
  for (const Shared<Playable>& playable : _playables) {
    if (!playable->clip) continue;
    const double lastMoment = playable->clip->End() - kInstant;
    // Strictly after `from`, so that the next call moves on from this stop.
    if (lastMoment > from && lastMoment < to) to = lastMoment;
  }
  return to;
}

}  // namespace engine
