/*
 * Keeps transitions on a stack of states, where entering a state plays the intro of its transition
 * and leaving it plays the outro. Each push makes a new instance of the template found under the
 * id, and that instance is destroyed when its outro completes. Input is locked from the push to
 * the pop. The object must be active in the hierarchy for a push to succeed.
 */
#include "game/ui/windows/transitions/TransitionManager.h"
#include "engine/ui/canvas/RectTransform.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/startup/states/StateMachine.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {
namespace {

/// A transition's place on the stack.
class TransitionState : public State {
 public:
  const Ref<ScreenTransition> screenTransition;

  explicit TransitionState(Ref<ScreenTransition> transition) : screenTransition(transition) {
    // Captures the transition and not the state, which may have left the stack while the outro
    // still plays. This event is raised before the one-time listeners, so they run after the call
    // to `Destroy`.
    transition->onOutroComplete.Add(transition, [transition] { Destroy(transition->sceneObject); });
  }

  void Enter() override { screenTransition->PlayIntro(); }
  void Exit() override { screenTransition->PlayOutro(); }
  void Disable() override {
    if (!screenTransition->isPlaying()) screenTransition->Pause();
  }
  void Enable() override {
    if (!screenTransition->isPlaying()) screenTransition->Resume();
  }
};

}  // namespace

ENGINE_DESCRIBE(TransitionManager) { ENGINE_FIELDS(_transitionsDictionary); }

void TransitionManager::Awake() { _transitionStateMachine = MakeShared<StateMachine>(); }

Task<> TransitionManager::Initialize() {
  sceneObject->KeepAcrossScenes();
  const auto windows = WindowManager::Instance();
  // The canvas is used as the parent below, so the windows have to be set up first.
  co_await windows->Init("Empty");
  transform->SetParent(windows->canvas->transform, false);
  // Until now it was a root canvas, which places itself in screen pixels.
  RectOf(this)->FillParent();
  transform->SetLocalScale(kOne);
  sceneObject->SetActive(true);
}

Ref<ScreenTransition> TransitionManager::Push(std::string_view id, const Type& kind) {
  const Ref<ScreenTransition> original = _transitionsDictionary.GetOr(id);
  // The checks come before the lock and the new instance, so a refused push leaves neither behind.
  if (!sceneObject->ActiveInHierarchy() || !original || !original->GetType().IsA(kind))
    return nullptr;
  InputManager::Instance()->AddLockContext(InputManagerLockContext::Transition);
  const Ref<ScreenTransition> transition = Instantiate(original, transform);
  _transitionStateMachine->PushState(MakeShared<TransitionState>(transition));
  return transition;
}

void TransitionManager::PopTransition() {
  // The lock goes before the outro starts, and also when the manager is inactive and nothing is
  // popped.
  InputManager::Instance()->RemoveLockContext(InputManagerLockContext::Transition);
  if (sceneObject->ActiveInHierarchy()) _transitionStateMachine->PopState();
}

Ref<ScreenTransition> TransitionManager::Top() const {
  if (!sceneObject->ActiveInHierarchy()) return nullptr;
  const auto state = _transitionStateMachine->GetState().As<TransitionState>();
  return state ? state->screenTransition : nullptr;
}

}  // namespace quillmoor
