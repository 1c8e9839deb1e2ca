/*
 * Keeps a timeline's clock and runs its graph. Each animation phase steps the active, playing
 * directors: `Advance` works out a target time, and `PlayTo` moves there through the stops that
 * the graph asks for, evaluating clips and then sending markers at each. A director under a
 * control clip gets its time through `Drive` instead. `_jumped` marks a time that was set and not
 * played to. Callbacks may stop or rebuild the director, so code that runs them holds its own
 * pointer to the graph.
 */
#include "engine/timeline/PlayableDirector.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RunningList.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/TimelineGraph.h"

namespace engine {
namespace {

RunningList<PlayableDirector> directors;

void StepDirectors() {
  directors.Step(
      [](const PlayableDirector& director) {
        return director.IsPlaying() && director.IsActiveAndEnabled();
      },
      [](PlayableDirector& director) {
        director.Advance(director.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
      });
}

// After the animators, so that an animation track has the last word.
const FrameSystem kDirectors(Phase::Animation, "timelines", &StepDirectors, 10);

}  // namespace

ENGINE_DESCRIBE(PlayableDirector) {
  type.Field("timeline", &PlayableDirector::_timeline)
      .Field("bindings", &PlayableDirector::_bindings)
      .Field("references", &PlayableDirector::_references);
  ENGINE_FIELDS(wrapMode, playOnAwake, unscaledTime, speed);
  ENGINE_METHODS(Play, Pause, Resume, Stop);
}

PlayableDirector::PlayableDirector() = default;
PlayableDirector::~PlayableDirector() = default;

void PlayableDirector::ReadFrom(const Json& json, ReadContext& context) {
  Json fields = Json::ObjectOf(json.Members());
  // Tracks written in place become a timeline: `{"tracks": [..], "duration": 5, "speed": 2}` is
  // read as `{"timeline": {"tracks": [..], "duration": 5}, "speed": 2}`.
  if (fields.Remove("tracks")) {
    fields.Remove("duration");
    fields.Set("timeline",
               Json::Object({{"tracks", json["tracks"]}, {"duration", json["duration"]}}));
  }
  Base::ReadFrom(fields, context);
}

void PlayableDirector::OnEnable() {
  // `_playing` is already set here if `Play` was called while disabled, because `OnDisable` clears
  // it; `played` is then not raised again.
  if (_playing || (playOnAwake && _timeline)) Play();
}

void PlayableDirector::OnDisable() { Stop(); }

void PlayableDirector::SetTimeline(Shared<TimelineAsset> timeline) {
  if (timeline == _timeline) return;
  _playing = false;
  DestroyGraph();
  _timeline = std::move(timeline);
  _time = 0.0;
  _jumped = true;
}

double PlayableDirector::Duration() const { return _timeline ? _timeline->Duration() : 0.0; }

void PlayableDirector::Play() {
  const bool wasPlaying = std::exchange(_playing, true);
  directors.Add(*this);
  EnsureGraph();
  if (!wasPlaying) played(this);
}

void PlayableDirector::Pause() {
  if (std::exchange(_playing, false)) paused(this);
}

void PlayableDirector::Stop() {
  // Stopping an idle director raises nothing. The state is reset before the event, so a listener
  // can call `Play` at once.
  if (!_playing && !_graph) return;
  _playing = false;
  DestroyGraph();
  _time = 0.0;
  _jumped = true;
  speed = 1.f;
  stopped(this);
}

void PlayableDirector::SetTime(double seconds) {
  _time = seconds;
  _jumped = true;
}

void PlayableDirector::Evaluate() {
  if (!EnsureGraph()) return;
  const auto graph = _graph;
  // Speed 0 keeps sounds from starting. No markers are sent, and `_jumped` stays as it was.
  graph->Evaluate(_time, {.effectiveSpeed = 0.f, .seekOccurred = true});
}

void PlayableDirector::RebuildGraph() {
  DestroyGraph();
  EnsureGraph();
}

bool PlayableDirector::EnsureGraph() {
  if (!_graph && _timeline) {
    // Stored before `Start`, so that hooks see the graph; the local copy keeps it alive if one of
    // them destroys it.
    const auto graph = _graph = std::make_shared<TimelineGraph>(this, _timeline);
    _jumped = true;
    graph->Start();
  }
  return _graph != nullptr;
}

void PlayableDirector::DestroyGraph() {
  if (const auto graph = std::exchange(_graph, nullptr)) graph->Destroy();
}

void PlayableDirector::Advance(float seconds) {
  // Without a timeline it ends at once, so that nobody waits for ever.
  if (!EnsureGraph()) return Stop();
  const double duration = _graph->Duration();
  // After a jump the first frame shows `_time` itself. With duration 2, looping at speed 1,
  // `_time` 1.9 and a step of 0.25, the target is 2.15: play runs to 2, the markers are rearmed,
  // and play goes on from 0 to 0.15.
  const double target = _jumped ? _time : _time + static_cast<double>(seconds * speed);
  const bool holding = speed <= 0.f;
  if (!PlayTo(std::min(target, duration), seconds) || holding || target < duration) return;

  if (wrapMode == WrapMode::Stop) return Stop();
  if (wrapMode == WrapMode::Loop && duration > 0.0) {
    _graph->RearmMarkers();
    _time = 0.0;
    PlayTo(std::fmod(target, duration), seconds);
  }
}

bool PlayableDirector::PlayTo(double target, float deltaTime) {
  const auto graph = _graph;
  const bool wasPlaying = _playing;
  do {
    const bool jumped = std::exchange(_jumped, false);
    // A clip that ends on the way gets its last moment shown: from 0.9 to 1.2 past an end at 1.0,
    // the stops are 0.999999 and 1.2.
    const double time = _time = jumped ? target : graph->NextStop(_time, target);
    graph->Evaluate(time,
                    {.deltaTime = deltaTime, .effectiveSpeed = speed, .seekOccurred = jumped});
    graph->SendMarkers(time, jumped);
    if (_graph != graph || _jumped || _playing != wasPlaying || speed <= 0.f) return false;
  } while (_time < target);
  return true;
}

void PlayableDirector::Drive(double seconds, const FrameData& frame) {
  _playing = false;
  if (!EnsureGraph()) return;
  const double duration = _graph->Duration();
  const bool loops = wrapMode == WrapMode::Loop && duration > 0.0;
  const double target = loops ? std::fmod(seconds, duration) : std::min(seconds, duration);
  // A seek shows the target directly. Otherwise a smaller target means a new round: in a loop of 2
  // seconds, 1.9 followed by 2.1 gives 0.1.
  if (frame.seekOccurred) {
    _jumped = true;
  } else if (_jumped || target < _time) {
    // Beginning, or beginning again: play from 0, so that nothing placed there is missed.
    _graph->RearmMarkers();
    _jumped = false;
    _time = 0.0;
  }
  PlayTo(target, frame.deltaTime);
}

void PlayableDirector::SetGenericBinding(Ref<TrackAsset> track, Ref<Object> object) {
  _trackBindings[track] = object;
}

void PlayableDirector::SetBinding(std::string_view trackName, Ref<SceneNode> object) {
  _bindings[std::string(trackName)] = object ? object->sceneObject : nullptr;
}

Ref<Object> PlayableDirector::GetGenericBinding(Ref<TrackAsset> track) const {
  Ref<Object> bound;
  // The first table that has the track decides, even if it holds null, so binding null keeps
  // `bind` from being used.
  if (_trackBindings.contains(track)) {
    bound = _trackBindings.at(track);
  } else if (_bindings.contains(track->name)) {
    bound = _bindings.at(track->name);
  } else if (!track->bind.empty()) {
    bound = GetReferenceValue(track->bind);
  }
  if (!bound) return nullptr;

  const Type* type = track->BindingType();
  const Ref<SceneNode> node = bound.As<SceneNode>();
  if (!type || !node || bound->GetType().IsA(*type)) return bound;
  if (*type == SceneObject::StaticType()) return node->sceneObject;
  return node->GetComponent(*type);
}

void PlayableDirector::SetReferenceValue(std::string_view name, Ref<SceneNode> object) {
  _references[std::string(name)] = object ? object->sceneObject : nullptr;
}

void PlayableDirector::ClearReferenceValue(std::string_view name) {
  _references.erase(std::string(name));
}

Ref<SceneObject> PlayableDirector::GetReferenceValue(std::string_view name) const {
  if (name.empty()) return nullptr;
  // A null entry also ends the search; `ClearReferenceValue` brings the lookup by name back.
  if (const std::string key(name); _references.contains(key)) return _references.at(key);
  for (Ref<Transform> scope = transform; scope; scope = scope->Parent()) {
    if (const auto found = FindAnimated(scope->sceneObject, name)) return found;
    if (scope->Name() == name) return scope->sceneObject;
  }
  return nullptr;
}

}  // namespace engine
