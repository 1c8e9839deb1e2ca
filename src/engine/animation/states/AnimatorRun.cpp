/*
 * Runs all layers of one controller for one animator. Advance moves every layer first, then lowers
 * the triggers they used, writes the pose, and only at the end calls events and behaviours, so
 * that their code finds the frame complete. Parameters, layers and behaviour copies belong to the
 * run; the controller is shared and only read.
 */
#include "engine/animation/states/AnimatorRun.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/reflect/Type.h"
#include "engine/scene/SceneObject.h"

namespace engine {

AnimatorRun::AnimatorRun(Ref<Animator> animator, Shared<AnimatorController> controller)
    : _animator(animator), _controller(std::move(controller)), _pose(animator->sceneObject) {
  if (!_controller) return;
  for (const AnimatorLayer& layer : _controller->layers) {
    for (const AnimatorState& state : layer.states) {
      for (const auto& behaviour : state.behaviours) {
        // The state's address serves as the key when Tell looks for behaviours. It stays valid
        // because the run holds the controller, whose states must therefore not be moved while it
        // plays.
        _behaviours.emplace_back(&state, Clone(behaviour));
      }
    }
  }
  Reset();
}

void AnimatorRun::Reset() {
  if (!_controller) return;
  // Set before the layers are built, because each one tests its any-state conditions against these
  // values. Behaviour copies and the pose carry over, and the states left behind get no exit call.
  _parameters = _controller->parameters;
  _parametersChanged = true;
  layers.clear();
  for (const AnimatorLayer& layer : _controller->layers) layers.emplace_back(layer, _parameters);
}

void AnimatorRun::SetParameter(AnimatorId id, AnimatorParameters::Kind kind, float value) {
  _parameters.Set(id, kind, value);
  _parametersChanged = true;
}

bool AnimatorRun::Rests() const {
  return !_parametersChanged && std::ranges::all_of(layers, &LayerPlayer::Rests);
}

void AnimatorRun::Advance(float seconds) {
  // Most of a board's animators have played their states through and wait: their layers' time
  // goes on, and nothing is sampled, reported or shown.
  if (Rests()) {
    for (LayerPlayer& layer : layers) layer.Rest(seconds);
    return;
  }
  // Cleared before the layers run, so a write made later in this call, by a lowered trigger or a
  // callback, is seen in the next frame.
  const bool parametersChanged = std::exchange(_parametersChanged, false);
  bool anythingHappened = false;
  for (LayerPlayer& layer : layers) {
    layer.Advance(seconds, _parameters, parametersChanged);
    anythingHappened = anythingHappened || !layer.happenings.empty() || !layer.usedTriggers.empty();
  }
  if (!anythingHappened) return ShowPose();

  std::vector<std::vector<LayerPlayer::Happening>> happenings;
  for (LayerPlayer& layer : layers) {
    for (AnimatorId trigger : std::exchange(layer.usedTriggers, {})) {
      // Lowered only after all layers have advanced, so one trigger can move several of them in
      // the same frame.
      SetParameter(trigger, AnimatorParameters::Kind::Trigger, 0.f);
    }
    // Moved out because a callback may reset or advance this run while the lists are being walked.
    happenings.push_back(std::exchange(layer.happenings, {}));
  }
  ShowPose();
  for (int layer = 0; layer < std::ssize(happenings); ++layer) {
    for (const LayerPlayer::Happening& happening : happenings[layer]) Tell(happening, layer);
  }
}

void AnimatorRun::ShowPose() {
  bool moved = false;
  for (const LayerPlayer& layer : layers) moved = moved || layer.HasMoved();
  // Activating a child may run code that steps this very animator.
  if (!moved || _posing) return;
  _posing = true;
  Guarded("animator pose", [this] {
    // One moved layer means sampling them all: Apply starts a new mix, and a layer left out would
    // let go of its properties.
    for (LayerPlayer& layer : layers) layer.Sample(_pose);
    _pose.Apply(_controller->keep);
  });
  _posing = false;
}

void AnimatorRun::Tell(const LayerPlayer::Happening& happening, int layer) const {
  // Checked for each happening, since the one before may have ended the run.
  if (_ended) return;
  if (happening.event) return Dispatch(*happening.event, _pose.GetRoot());

  // Indexed by the moment's value, so the order must match that of the enum.
  constexpr decltype(&StateMachineBehaviour::OnStateEnter) kHooks[] = {
      &StateMachineBehaviour::OnStateEnter, &StateMachineBehaviour::OnStateUpdate,
      &StateMachineBehaviour::OnStateExit};
  const auto hook = kHooks[static_cast<int>(happening.moment)];
  for (const auto& [state, behaviour] : _behaviours) {
    if (state != happening.state) continue;
    Guarded(state->name, [&] { (*behaviour.*hook)(_animator, happening.info, layer); });
  }
}

void AnimatorRun::End() {
  // Set first, so nothing more is reported if OnDestroy leads back into this run.
  _ended = true;
  for (const auto& [state, behaviour] : _behaviours) {
    Guarded(state->name, [&] { behaviour->OnDestroy(); });
  }
}

std::vector<Ref<StateMachineBehaviour>> AnimatorRun::Behaviours() const {
  std::vector<Ref<StateMachineBehaviour>> behaviours;
  for (const auto& [state, behaviour] : _behaviours) behaviours.emplace_back(behaviour);
  return behaviours;
}

}  // namespace engine
