#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/animation/states/AnimatorStateInfo.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationClip;
class AnimatorController;
class AnimatorRun;

/// Plays the states of a controller on its object and that object's children; see
/// docs/animation.md. Deactivating the object starts it afresh; disabling it only holds it.
class Animator : public Component {
  ENGINE_TYPE(Animator, Component)

 public:
  /// Whichever layer has the state.
  static constexpr int kAnyLayer = -1;

  float speed = 1.f;
  bool unscaledTime = false;

  static int StringToHash(std::string_view name) { return AnimatorId(name).hash; }

  Animator();
  ~Animator() override;

  const Shared<AnimatorController>& Controller() const { return _controller; }
  void SetController(Shared<AnimatorController> controller);
  /// The clips of all states, in order. Like the next three, it also works on a template.
  std::vector<Shared<AnimationClip>> AnimationClips() const;
  bool HasState(AnimatorId state, int layer = kAnyLayer) const;
  /// Seconds for one pass of a state; 0 when there is no such state.
  float GetStateLength(AnimatorId state) const;
  int LayerCount() const;

  /// The state is current at once; its pose, events and behaviours follow in the animation phase.
  /// Without a time, a state that is still playing goes on, and one that has finished starts again.
  void Play(AnimatorId state, int layer = kAnyLayer, std::optional<float> normalizedTime = {});
  /// The fade's length is a fraction of the current state's.
  void CrossFade(AnimatorId state, float normalizedDuration, int layer = kAnyLayer,
                 std::optional<float> normalizedTime = {});
  void CrossFadeInFixedTime(AnimatorId state, float seconds, int layer = kAnyLayer,
                            std::optional<float> normalizedTime = {});

  /// A trigger stays raised until a transition uses it.
  void SetTrigger(AnimatorId name);
  void ResetTrigger(AnimatorId name);
  void SetBool(AnimatorId name, bool value);
  void SetInteger(AnimatorId name, int value);
  void SetFloat(AnimatorId name, float value);
  bool GetBool(AnimatorId name) const { return GetFloat(name) != 0.f; }
  int GetInteger(AnimatorId name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(AnimatorId name) const;

  /// During a cross-fade, the state that is being entered.
  AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
  Shared<AnimationClip> GetCurrentClip(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  /// -1 when there is no such layer.
  int GetLayerIndex(std::string_view name) const;
  void SetLayerWeight(int layer, float weight);

  /// Steps by hand; `Advance(0)` takes pending transitions and poses the objects at once.
  void Advance(float seconds);
  /// Back to the default states and parameters.
  void Rebind();
  /// Poses the objects for the current states, without stepping them.
  void ShowPose();

  /// This animator's own copies of the state behaviours of a class.
  template <class T>
  std::vector<Ref<T>> GetBehaviours() const {
    std::vector<Ref<T>> matches;
    for (const Ref<StateMachineBehaviour>& behaviour : AllBehaviours()) {
      if (behaviour.Is<T>()) matches.push_back(behaviour.As<T>());
    }
    return matches;
  }
  template <class T>
  Ref<T> GetBehaviour() const {
    const std::vector<Ref<T>> matches = GetBehaviours<T>();
    return matches.empty() ? Ref<T>() : matches.front();
  }

  void ReadFrom(const Json& json, ReadContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  template <class>
  friend class RunningList;

  /// Made on first use, so that an animator can be steered before it wakes. Whoever asks for it
  /// may change it, so the frames of rest owed to it are added first.
  AnimatorRun& Run() const;
  /// Adds the frames of rest that are owed, each as a frame would have.
  void PayRest() const;
  /// The layer that has the state, or -1.
  int LayerOf(AnimatorId state, int layer) const;
  bool HasLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }
  std::vector<Ref<StateMachineBehaviour>> AllBehaviours() const;

  // The forms that content can call by name.
  void PlayNamed(const std::string& state) { Play(state); }
  void SetTriggerNamed(const std::string& name) { SetTrigger(name); }
  void ResetTriggerNamed(const std::string& name) { ResetTrigger(name); }

  Shared<AnimatorController> _controller;
  mutable std::shared_ptr<AnimatorRun> _run;
  bool _listed = false;
  /// The run rested through its last step and no one has asked for it since: a frame then only
  /// notes its time, and the run is not read.
  mutable bool _rests = false;
  /// Frames of rest not yet added to the run's layers, all of the same length.
  mutable int _owedFrames = 0;
  mutable float _owedSeconds = 0.f;
};

}  // namespace engine
