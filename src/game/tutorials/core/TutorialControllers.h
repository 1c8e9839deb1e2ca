#pragma once

#include "game/tutorials/core/TutorialData.h"

namespace quillmoor {

class UIElementTagProvider;

/// The handlers a tutorial controller added to events, taken off together when it lets go, or one
/// event's at a time. A handler may be a method of the controller or a lambda; it lapses with it.
class TutorialListeners {
 public:
  /// A class-wide event.
  template <class Owner, class... Args, class Function>
  void Add(Owner* owner, Event<Args...>& event, Function function) {
    event.Add(owner, std::move(function));
    _removals.push_back({&event, [&event, ref = ObjectRef(owner)] { event.RemoveAll(ref); }});
  }
  /// An event of `source`, a `Ref` or `Shared`; adds nothing, and answers false, without one.
  template <class Owner, class Source, class Member, class Function>
  bool Add(Owner* owner, const Source& source, Member member, Function function) {
    if (!source) return false;
    auto& event = (*source).*member;
    event.Add(owner, std::move(function));
    _removals.push_back({&event, [source, member, ref = ObjectRef(owner)] {
                           if (source) ((*source).*member).RemoveAll(ref);
                         }});
    return true;
  }
  /// A class-wide event, heard once: its handlers are taken off before the function runs.
  template <class Owner, class... Args, class Function>
  void AddOnce(Owner* owner, Event<Args...>& event, Function function) {
    Add(owner, event, [this, &event, function = std::move(function)](Args... args) mutable {
      Remove(event);
      if constexpr (std::is_invocable_v<Function&, Args...>)
        function(args...);
      else
        function();
    });
  }
  /// Takes the handlers off one event.
  void Remove(const EventBase& event);
  void RemoveAll();

 private:
  struct Removal {
    const EventBase* event;
    std::function<void()> remove;
  };
  std::vector<Removal> _removals;
};

/// What a step's actions and requirement have in common: the tutorial system's data, and the
/// handlers they added, taken off together when the step lets them go. Whatever one changed is put
/// back in `CleanUp`, which runs then and, at the latest, when its object is destroyed.
class TutorialStepElement : public Component {
  ENGINE_TYPE(TutorialStepElement, Component)

 public:
  void Init(Shared<TutorialSystemData> systemData) { _systemData = std::move(systemData); }
  /// Puts back what it changed; runs once.
  void Release();

 protected:
  void OnDestroy() override { Release(); }
  virtual void CleanUp() {}
  Ref<ScrimSystem> scrimSystem() const;

  Shared<TutorialSystemData> _systemData;
  /// Taken off when it is let go.
  TutorialListeners _listeners;

 private:
  bool _released = false;
};

/// Runs one kind of setup action. Made from its template by the step, which destroys it as its
/// `destroyBehavior` says.
class TutorialActionController : public TutorialStepElement {
  ENGINE_TYPE(TutorialActionController, TutorialStepElement)

 public:
  enum class DestroyBehavior { Immediately, AfterRequirementMet, AfterAnimationFinishes };

  Event<Ref<TutorialActionController>> Complete;
  Event<Shared<TutorialActionEvent>> ActionEventTriggered;
  Event<Ref<TutorialActionController>> AbortTutorial;
  Event<Ref<TutorialActionController>> ExitAnimationComplete;

  virtual void Run(Shared<TutorialActionData> actionData) = 0;
  virtual void StartExitAnimation() {}
  virtual DestroyBehavior destroyBehavior() const { return _destroyBehavior; }

 protected:
  void OnComplete() { Complete(this); }
  void SendActionEvent(Shared<TutorialActionEvent> event) { ActionEventTriggered(event); }
  void OnExitAnimationComplete() { ExitAnimationComplete(this); }
  void OnAbortTutorial() { AbortTutorial(this); }
  /// The active tag providers of the scenes whose tags hold this tag, or one of the same name;
  /// with `Inactive::Include` the hidden ones too.
  std::vector<Ref<UIElementTagProvider>> FindMatchingUIElementTagProviders(
      const Shared<UIElementTag>& elementTag, Inactive inactive = Inactive::Skip) const;

  DestroyBehavior _destroyBehavior = DestroyBehavior::Immediately;
};

/// An action whose changes stay until the step's requirement is met; they are put back then.
class HeldTutorialActionController : public TutorialActionController {
  ENGINE_TYPE(HeldTutorialActionController, TutorialActionController)

 public:
  DestroyBehavior destroyBehavior() const override { return DestroyBehavior::AfterRequirementMet; }
};

/// Declares the action kind `Name`, derived from `Base`, whose whole work is `Run`; its file
/// defines `Name::Run` and describes the class.
#define QUILLMOOR_TUTORIAL_ACTION(Name, Base)                 \
  class Name : public Base {                                  \
    ENGINE_TYPE(Name, Base)                                   \
                                                              \
   public:                                                    \
    void Run(Shared<TutorialActionData> actionData) override; \
  };

/// Watches for what ends a step.
class TutorialRequirementController : public TutorialStepElement {
  ENGINE_TYPE(TutorialRequirementController, TutorialStepElement)

 public:
  Event<Ref<TutorialRequirementController>> RequirementSatisfied;

  virtual void StartListening(Shared<TutorialRequirementData> requirementData) = 0;
  virtual void OnTutorialActionEvent(Shared<TutorialActionEvent> /*event*/) {}

 protected:
  void OnRequirementSatisfied() { RequirementSatisfied(this); }
};

/// Runs one step of a tutorial.
class TutorialStepController : public Component {
  ENGINE_TYPE(TutorialStepController, Component)

 public:
  Event<Ref<TutorialStepController>> Complete;
  Event<Ref<TutorialStepController>> AbortTutorial;

  void Init(Shared<TutorialSystemData> systemData) { _systemData = std::move(systemData); }
  virtual void Run(Shared<TutorialStepData> stepData) = 0;
  virtual void AbortTutorialStep() { AbortTutorial(this); }

 protected:
  void OnComplete() { Complete(this); }
  void OnAbortTutorial() { AbortTutorial(this); }

  Shared<TutorialSystemData> _systemData;
};

/// Runs one tutorial's steps. Destroyed from outside, by a scene change, it aborts.
class TutorialController : public Component {
  ENGINE_TYPE(TutorialController, Component)

 public:
  Event<Ref<TutorialController>> Complete;
  Event<Ref<TutorialController>> AbortTutorial;
  /// Reads which tutorial runs, for the testers' tutorial selector.
  friend class NivoraDebugFTUESelect;

  void Run(Shared<TutorialData> tutorialData, Shared<TutorialSystemData> systemData);
  virtual void TutorialControllerAbort() {
    _finished = true;
    AbortTutorial(this);
  }

 protected:
  virtual void RunTutorial() = 0;
  void OnComplete() {
    _finished = true;
    Complete(this);
  }
  void OnAbortTutorial() { TutorialControllerAbort(); }
  void OnDestroy() override;
  static void Log(std::string_view message);

  Shared<TutorialData> _tutorialData;
  Shared<TutorialSystemData> _systemData;
  bool _finished = false;  ///< Completed or aborted: its destruction reports nothing.
};

}  // namespace quillmoor
