/*
 * Plays a controller's states on scene objects, stepped by one frame system in the animation phase
 * and posed by a second in the layout phase for those started or redirected since. Playback lives
 * in a run that Run() makes on first use. Calls that read or steer playback get it through Run(),
 * which first adds any frames of rest that Advance only counted. Questions about the controller
 * itself, such as state lengths, are answered without a run.
 */
#include "engine/animation/Animator.h"

#include <bit>

#include "engine/animation/RunningList.h"
#include "engine/animation/states/AnimatorRun.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using Kind = AnimatorParameters::Kind;

RunningList<Animator> animators;
/// Started since the animation phase; without a pose they would be drawn at rest for one frame.
std::vector<Ref<Animator>> unposed;

void StepAnimators() {
  animators.Step(
      [](const Animator& animator) { return animator.IsActiveAndEnabled(); },
      [](Animator& animator) {
        animator.Advance(animator.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
      });
}

void PoseLatecomers() {
  // The list is emptied before the loop, so an animator queued by a pose lands in a fresh list for
  // the next pass instead of upsetting this one.
  for (const Ref<Animator>& animator : std::exchange(unposed, {})) {
    if (animator && animator->IsActiveAndEnabled()) animator->ShowPose();
  }
}

const FrameSystem kAnimators(Phase::Animation, "animators", &StepAnimators);
const FrameSystem kLatecomers(Phase::Layout, "animator poses", &PoseLatecomers, -100);

/// The members of an "Animator" in content that make up a controller written in place.
constexpr const char* kControllerKeys[] = {"states",  "layers", "parameters",
                                           "default", "fade",   "keep"};

}  // namespace

ENGINE_DESCRIBE(Animator) {
  type.Field("controller", &Animator::_controller);
  ENGINE_FIELDS(speed, unscaledTime);
  type.Method("Play", &Animator::PlayNamed)
      .Method("SetTrigger", &Animator::SetTriggerNamed)
      .Method("ResetTrigger", &Animator::ResetTriggerNamed);
}

Animator::Animator() = default;
Animator::~Animator() = default;

// Gathers the short forms into one controller before the usual reading. For example `{"clip": c,
// "speed": 2}` becomes `{"speed": 2, "controller": {"states": {"Default": c}}}`. With none of
// these members present, "controller" is left as content wrote it.
void Animator::ReadFrom(const Json& json, ReadContext& context) {
  Json fields = Json::ObjectOf(json.Members());
  Json controller = Json::Object();
  if (fields.Remove("clip")) controller.Set("states", Json::Object({{"Default", json["clip"]}}));
  for (const char* key : kControllerKeys) {
    if (fields.Remove(key)) controller.Set(key, json[key]);
  }
  if (controller.Size() > 0) fields.Set("controller", controller);
  Base::ReadFrom(fields, context);
}

void Animator::OnEnable() {
  animators.Add(*this);
  unposed.emplace_back(this);
}

void Animator::OnDisable() {
  // An object that is still active means that only the component was disabled, so the run keeps
  // its place.
  if (!sceneObject->ActiveInHierarchy()) Rebind();
}

void Animator::OnDestroy() {
  // The local copy keeps the run alive until End returns, even if `_run` is replaced meanwhile.
  if (const auto run = _run) run->End();
}

AnimatorRun& Animator::Run() const {
  // Cleared because the caller may change the run, so the next Advance has to look at it again.
  _rests = false;
  if (!_run) _run = std::make_shared<AnimatorRun>(this, _controller);
  if (_owedFrames > 0) PayRest();
  return *_run;
}

// Needs an existing run; frames are owed only after one has rested. Three frames of 0.016 are
// added as three steps, not as one of 0.048, since repeated float addition rounds differently from
// a single product.
void Animator::PayRest() const {
  const int frames = std::exchange(_owedFrames, 0);
  for (int frame = 0; frame < frames; ++frame) {
    for (LayerPlayer& layer : _run->layers) layer.Rest(_owedSeconds);
  }
}

void Animator::SetController(Shared<AnimatorController> controller) {
  _controller = std::move(controller);
  _rests = false;
  // The owed frames belonged to the old run and must not be added to the next one.
  _owedFrames = 0;
  // `_run` is already empty when End is called, so a call back into the animator from there gets a
  // run of the new controller.
  if (const auto run = std::exchange(_run, nullptr)) run->End();
}

std::vector<Shared<AnimationClip>> Animator::AnimationClips() const {
  return _controller ? _controller->GetAnimationClips() : std::vector<Shared<AnimationClip>>();
}

int Animator::LayerCount() const {
  return _controller ? static_cast<int>(_controller->layers.size()) : 0;
}

// The lowest matching layer wins. Without a controller LayerCount is 0, so the loop never touches
// the null pointer.
int Animator::LayerOf(AnimatorId state, int layer) const {
  for (int i = 0; i < LayerCount(); ++i) {
    if ((layer == kAnyLayer || layer == i) && _controller->layers[i].FindState(state) >= 0)
      return i;
  }
  return -1;
}

bool Animator::HasState(AnimatorId state, int layer) const { return LayerOf(state, layer) >= 0; }

float Animator::GetStateLength(AnimatorId state) const {
  const int index = LayerOf(state, kAnyLayer);
  if (index < 0) return 0.f;
  const AnimatorLayer& layer = _controller->layers[index];
  return layer.states[layer.FindState(state)].Length();
}

int Animator::GetLayerIndex(std::string_view name) const {
  for (int i = 0; i < LayerCount(); ++i) {
    if (_controller->layers[i].name == name) return i;
  }
  return -1;
}

void Animator::Play(AnimatorId state, int layer, std::optional<float> normalizedTime) {
  CrossFadeInFixedTime(state, 0.f, layer, normalizedTime);
}

void Animator::CrossFade(AnimatorId state, float normalizedDuration, int layer,
                         std::optional<float> normalizedTime) {
  // The length comes from the layer that will play the new state: a duration of 0.25 over a
  // current state of 2 seconds fades for 0.5 seconds.
  const float length = GetCurrentStateInfo(LayerOf(state, layer)).length;
  CrossFadeInFixedTime(state, normalizedDuration * length, layer, normalizedTime);
}

void Animator::CrossFadeInFixedTime(AnimatorId state, float seconds, int layer,
                                    std::optional<float> normalizedTime) {
  layer = LayerOf(state, layer);
  if (layer < 0) {
    Log::Warning("The animator of \"{}\" was asked to play a state that it lacks", Name());
    return;
  }
  LayerPlayer& player = Run().layers[layer];
  const int index = _controller->layers[layer].FindState(state);
  // Repeating a request each frame therefore doesn't restart a playing state. An explicit time,
  // even 0, does enter it again.
  if (!normalizedTime && index == player.GetStateIndex() && !player.HasFinished()) return;
  player.Enter(index, normalizedTime.value_or(0.f), seconds);
  // Queued so that a change made after the animation phase still shows its pose in this frame's
  // layout phase.
  unposed.emplace_back(this);
}

void Animator::SetTrigger(AnimatorId name) { Run().SetParameter(name, Kind::Trigger, 1.f); }
void Animator::ResetTrigger(AnimatorId name) {
  if (Run().Parameters().IsRaisedTrigger(name)) Run().SetParameter(name, Kind::Trigger, 0.f);
}
void Animator::SetBool(AnimatorId name, bool value) {
  Run().SetParameter(name, Kind::Bool, value ? 1.f : 0.f);
}
// Numbers are kept as floats, so integers are exact only up to 16,777,216 in size.
void Animator::SetInteger(AnimatorId name, int value) { SetFloat(name, static_cast<float>(value)); }
void Animator::SetFloat(AnimatorId name, float value) {
  Run().SetParameter(name, Kind::Number, value);
}
float Animator::GetFloat(AnimatorId name) const { return Run().Parameters().Get(name); }

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  return HasLayer(layer) ? Run().layers[layer].GetInfo() : AnimatorStateInfo();
}

Shared<AnimationClip> Animator::GetCurrentClip(int layer) const {
  return HasLayer(layer) ? Run().layers[layer].GetState().clip : nullptr;
}

bool Animator::IsInTransition(int layer) const {
  return HasLayer(layer) && Run().layers[layer].IsInTransition();
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (HasLayer(layer)) Run().layers[layer].SetWeight(weight);
}

// A handler may give the animator another controller while its run is stepping.
void Animator::Advance(float seconds) {
  seconds *= speed;
  // Nothing has asked for a run at rest since its last step, so it would only add the time: that
  // is noted, to be added when it is next asked for, and a frame reads no more of it.
  if (_rests) {
    // Owed frames share one length, so a different one settles the earlier frames first: after
    // three of 0.016, one of 0.017 pays those three and starts the count at 1. Comparing bits
    // tells 0 from -0.
    if (_owedFrames > 0 &&
        std::bit_cast<uint32_t>(_owedSeconds) != std::bit_cast<uint32_t>(seconds))
      PayRest();
    _owedSeconds = seconds;
    ++_owedFrames;
    return;
  }
  AnimatorRun& run = Run();
  // A run at rest calls no handler, so it needs no hold on itself.
  if (run.Rests()) {
    run.Advance(seconds);
    _rests = true;
    return;
  }
  // The temporary shared pointer holds the run until the step returns, even if SetController drops
  // the animator's own.
  run.shared_from_this()->Advance(seconds);
}
void Animator::ShowPose() { Run().shared_from_this()->ShowPose(); }

void Animator::Rebind() {
  // Going through Run() also clears the resting flag, so the next frame steps the reset run
  // instead of only counting time.
  if (_run) Run().Reset();
}

std::vector<Ref<StateMachineBehaviour>> Animator::AllBehaviours() const {
  return Run().Behaviours();
}

}  // namespace engine
