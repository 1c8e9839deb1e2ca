#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace engine {

class TimelineAsset;
class TimelineGraph;
class TrackAsset;
struct FrameData;

/// Plays a timeline. Its graph (the live behaviours of the tracks and clips) is built when it
/// starts or is first evaluated, and destroyed when it stops, is disabled or gets another asset.
class PlayableDirector : public Component {
  ENGINE_TYPE(PlayableDirector, Component)

 public:
  /// What happens at the end.
  enum class WrapMode { Stop, Hold, Loop };

  Event<Ref<PlayableDirector>> played;
  Event<Ref<PlayableDirector>> paused;
  /// It reached its end or was stopped.
  Event<Ref<PlayableDirector>> stopped;

  WrapMode wrapMode = WrapMode::Stop;
  bool playOnAwake = false;
  bool unscaledTime = false;
  /// 0 holds the playhead, but the timeline is still evaluated each frame. Stopping resets it to 1.
  float speed = 1.f;

  PlayableDirector();
  ~PlayableDirector() override;

  const Shared<TimelineAsset>& Timeline() const { return _timeline; }
  /// Drops the graph without raising `stopped`.
  void SetTimeline(Shared<TimelineAsset> timeline);
  double Duration() const;

  /// Goes on from the current time; the first evaluation is in the animation phase.
  void Play();
  /// Unlike speed 0, nothing is evaluated.
  void Pause();
  void Resume() { Play(); }
  void Stop();
  bool IsPlaying() const { return _playing; }

  double Time() const { return _time; }
  /// Jumps: clips in between do not play. Takes effect at the next evaluation.
  void SetTime(double seconds);
  /// Shows the current time at once.
  void Evaluate();
  /// One frame of play; the frame loop calls it.
  void Advance(float seconds);

  bool HasGraph() const { return _graph != nullptr; }
  void RebuildGraph();

  /// Binds a track, at any time. See `TrackAsset::bind` and `TrackAsset::BindingType`.
  void SetGenericBinding(Ref<TrackAsset> track, Ref<Object> object);
  /// Binds the tracks of that name, in this timeline and later ones.
  void SetBinding(std::string_view trackName, Ref<SceneNode> object);
  Ref<Object> GetGenericBinding(Ref<TrackAsset> track) const;

  /// The table through which clips name scene objects.
  void SetReferenceValue(std::string_view name, Ref<SceneNode> object);
  void ClearReferenceValue(std::string_view name);
  /// A name that is not in the table is looked up among the director's descendants, then outwards.
  Ref<SceneObject> GetReferenceValue(std::string_view name) const;

  /// For a control clip: takes this director off its own clock and shows it at `seconds`.
  void Drive(double seconds, const FrameData& frame);

  void ReadFrom(const Json& json, ReadContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class>
  friend class RunningList;

  bool EnsureGraph();
  void DestroyGraph();
  /// False when a clip or marker held, moved or stopped the playhead on the way.
  bool PlayTo(double target, float deltaTime);

  Shared<TimelineAsset> _timeline;
  OrderedMap<std::string, Ref<SceneObject>> _bindings;  ///< By track name.
  OrderedMap<std::string, Ref<SceneObject>> _references;
  std::map<ObjectRef, Ref<Object>> _trackBindings;
  std::shared_ptr<TimelineGraph> _graph;
  double _time = 0.0;
  bool _jumped = true;  ///< The next evaluation shows `_time` as it is, without advancing.
  bool _playing = false;
  bool _listed = false;
};

}  // namespace engine
