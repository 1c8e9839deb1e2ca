/*
 * Builds a controller from JSON and answers lookups on its layers. ReadFrom makes a base layer
 * from the top-level states and one more layer from each member of "layers". Within a layer, all
 * states are read before any transition, because a transition stores its target as an index. Each
 * state gets a clip from ReadClip: a shared one, one written in the state, or the two laid over
 * each other.
 */
#include "engine/animation/states/AnimatorController.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/reflect/Describe.h"

namespace engine {
namespace {

/// The members of a state that are not part of a clip written in it.
constexpr std::string_view kStateKeys[] = {"clip", "speed", "speedParameter", "fade",
                                           "next", "to",    "when",           "behaviours"};

/// A state's "loop", "length", "events" and tracks add to, or replace, those of the clip it names.
void Overlay(AnimationClip& clip, const AnimationClip& shared, const Json& state) {
  clip.name = shared.name;
  clip.loop = state["loop"].BoolOr(shared.loop);
  clip.length = state["length"].FloatOr(std::max(clip.length, shared.length));
  // A copy from before the loop, since the loop appends to the clip's tracks. Only the state's own
  // tracks replace shared ones; two shared tracks for the same property do not push each other
  // out.
  const std::vector<PropertyTrack> own = clip.tracks;
  for (const PropertyTrack& track : shared.tracks) {
    const auto replaces = [&track](const PropertyTrack& other) {
      return other.path == track.path && other.property == track.property;
    };
    if (std::ranges::none_of(own, replaces)) clip.tracks.push_back(track);
  }
  clip.events.insert(clip.events.end(), shared.events.begin(), shared.events.end());
  // The sort is stable, so at equal times the state's own events stay ahead of the shared ones.
  std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
}

Shared<AnimationClip> ReadClip(const std::string& stateName, const Json& state,
                               ReadContext& context) {
  Shared<AnimationClip> shared;
  context.Read(state.IsString() ? state : state["clip"], shared);
  auto clip = MakeShared<AnimationClip>();
  clip->name = stateName;
  // A state that is just a string uses the shared clip itself, which keeps its own name. If that
  // clip could not be read, the blank one stands in, so the state's clip is not null.
  if (state.IsString()) return shared ? shared : clip;

  // The length is settled first, for events at "end".
  Json members = state.DeepCopy();
  if (shared && !members.Contains("length")) {
    AnimationClip alone;
    alone.Read(state, context, kStateKeys);
    // A trial read finds how long the state's own content is. With 1 second of its own and a
    // shared clip of 2, the length becomes 2, and an event at "end" lands there instead of at 1.
    members.Set("length", std::max(alone.length, shared->length));
  }
  clip->Read(members, context, kStateKeys);
  if (shared) Overlay(*clip, *shared, state);
  return clip;
}

AnimatorState ReadState(const std::string& name, const Json& json, const AnimatorLayer& layer,
                        float fade, ReadContext& context) {
  AnimatorState state;
  state.name = name;
  state.id = name;
  state.fullPathId = layer.name + "." + name;
  state.clip = ReadClip(name, json, context);
  state.speed = json["speed"].FloatOr(1.f);
  if (json.Contains("speedParameter")) state.speedParameter = json["speedParameter"].AsString();
  state.fade = json["fade"].FloatOr(fade);
  context.Read(json["behaviours"], state.behaviours);
  // Animators call each behaviour without checking for null.
  std::erase(state.behaviours, nullptr);
  return state;
}

/// `conditions` is one condition, or a list of which any will do.
void AddTransitions(std::vector<AnimatorTransition>& transitions, const AnimatorLayer& layer,
                    const std::string& target, const Json& conditions, ReadContext& context) {
  if (conditions.IsNull()) return;
  const int state = layer.FindState(target);
  if (state < 0) return context.Report(fmt::format("there is no state \"{}\" to go to", target));
  // A list of two conditions becomes two transitions to the same state, so either one can open the
  // way.
  const Json list = conditions.IsArray() ? conditions : Json::Array({conditions});
  for (const Json& condition : list.Items()) {
    transitions.push_back({state, AnimatorCondition::Parse(condition.AsString())});
  }
}

AnimatorLayer ReadLayer(const Json& json, std::string name, ReadContext& context) {
  AnimatorLayer layer;
  layer.name = std::move(name);
  layer.weight = json["weight"].FloatOr(1.f);
  const Json& states = json["states"];
  for (const auto& [stateName, state] : states.Members()) {
    if (state.IsNull()) continue;
    layer.states.push_back(ReadState(stateName, state, layer, json["fade"].FloatOr(), context));
  }
  // A second pass, because a transition may name a state that comes later in the JSON.
  for (AnimatorState& state : layer.states) {
    const Json& source = states[state.name];
    // "when" belongs to the state being entered and applies from anywhere in the layer, while "to"
    // and "next" belong to the state being left.
    AddTransitions(layer.anyStateTransitions, layer, state.name, source["when"], context);
    for (const auto& [target, conditions] : source["to"].Members()) {
      AddTransitions(state.transitions, layer, target, conditions, context);
    }
    // Added after the "to" entries, so those are tried first when the clip ends.
    if (source["next"].IsString()) {
      AddTransitions(state.transitions, layer, source["next"].AsString(), "end", context);
    }
  }
  if (json["default"].IsString()) {
    layer.defaultState = layer.FindState(json["default"].AsString());
    if (layer.defaultState < 0) context.Report("the default state does not exist");
    // An unknown default falls back to the first state, which is also used when none is given.
    layer.defaultState = std::max(layer.defaultState, 0);
  }
  return layer;
}

}  // namespace

int AnimatorLayer::FindState(AnimatorId id) const {
  for (int i = 0; i < std::ssize(states); ++i) {
    if (states[i].id == id || states[i].fullPathId == id) return i;
  }
  return -1;
}

// Lets a player tell whether a trigger that shares a state's name is already spoken for by a
// condition.
bool AnimatorLayer::Mentions(AnimatorId parameter) const {
  const auto anyMentions = [parameter](const std::vector<AnimatorTransition>& transitions) {
    return std::ranges::any_of(transitions, [parameter](const AnimatorTransition& transition) {
      return transition.condition.Mentions(parameter);
    });
  };
  return anyMentions(anyStateTransitions) ||
         std::ranges::any_of(states, anyMentions, &AnimatorState::transitions);
}

ENGINE_DESCRIBE(StateMachineBehaviour) {}

ENGINE_DESCRIBE(AnimatorController) { ENGINE_FIELDS(layers, parameters, keep); }

void AnimatorController::ReadFrom(const Json& json, ReadContext& context) {
  keep = json["keep"].BoolOr();
  for (const auto& [parameter, value] : json["parameters"].Members()) {
    if (value.IsBool()) {
      // Stored as 1 or 0, so conditions can treat booleans and numbers alike. The kind set here is
      // the one later writes must match.
      parameters.Set(parameter, AnimatorParameters::Kind::Bool, value.AsBool() ? 1.f : 0.f);
    } else {
      parameters.Set(parameter, AnimatorParameters::Kind::Number, value.AsFloat());
    }
  }

  Json baseLayer = Json::Object();
  // The weight is not among the copied keys, so the base layer gets the default of 1.
  for (const char* key : {"states", "default", "fade"}) baseLayer.Set(key, json[key]);
  layers = {ReadLayer(baseLayer, "Base Layer", context)};
  for (const auto& [layerName, layer] : json["layers"].Members()) {
    layers.push_back(ReadLayer(layer, layerName, context));
  }
  // A player indexes its layer's states from the first frame on, so a layer needs at least one.
  // Dropping a layer moves the later ones down: without top-level states, the first named layer
  // has index 0.
  std::erase_if(layers, [](const AnimatorLayer& layer) { return layer.states.empty(); });
}

std::vector<Shared<AnimationClip>> AnimatorController::GetAnimationClips() const {
  std::vector<Shared<AnimationClip>> clips;
  for (const AnimatorLayer& layer : layers) {
    for (const AnimatorState& state : layer.states) {
      // A state without animation still has a clip, with no length and no tracks; it is left out
      // even if it carries events.
      const bool isBlank = state.clip->length == 0.f && state.clip->tracks.empty();
      if (isBlank || std::ranges::find(clips, state.clip) != clips.end()) continue;
      clips.push_back(state.clip);
    }
  }
  return clips;
}

}  // namespace engine
