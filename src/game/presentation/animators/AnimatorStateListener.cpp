/*
 * Carries state callbacks from watchers to code that subscribed by state name. When a watcher
 * first finds the listener beside its animator it registers there, and from then on its three
 * events feed the listener's three tables. Each table maps the hash of a state name to callbacks,
 * so one listener can serve many states and watchers.
 */
#include "game/presentation/animators/AnimatorStateListener.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(AnimatorStateWatcher) {}
ENGINE_DESCRIBE(AnimatorStateListener) {}

void AnimatorStateWatcher::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state,
                                        int) {
  // The lookup must come before the event is raised, because registering is what subscribes the
  // listener; the first entry would otherwise go unheard.
  FindListener(animator);
  OnStateEntered(state);
}

void AnimatorStateWatcher::OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state,
                                         int) {
  FindListener(animator);
  OnStateUpdated(state);
}

void AnimatorStateWatcher::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state,
                                       int) {
  FindListener(animator);
  OnStateExited(state);
}

void AnimatorStateWatcher::FindListener(Ref<Animator> animator) {
  // Stopping here keeps a watcher from registering again on every callback, which would subscribe
  // the listener over and over.
  if (listener) return;
  listener = animator->GetComponent<AnimatorStateListener>();
  if (listener) listener->RegisterWatcher(this);
}

void AnimatorStateListener::RegisterWatcher(Ref<AnimatorStateWatcher> watcher) {
  // The returned lambda refers to the listener's own table, not to a copy, so actions added after
  // registration are found too. A state that nobody subscribed to gains an empty entry.
  const auto dispatchTo = [](ActionsByState& actions) {
    return [&actions](const AnimatorStateInfo& state) { actions[state.shortNameHash](state); };
  };
  watcher->OnStateEntered.Add(this, dispatchTo(StateEnteredActions));
  watcher->OnStateUpdated.Add(this, dispatchTo(StateUpdatedActions));
  watcher->OnStateExited.Add(this, dispatchTo(StateExitedActions));
}

void AnimatorStateListener::AddEnterAction(std::string_view state, const Callback& callback) {
  // The key must be the hash of the short name, because dispatch looks up shortNameHash; a full
  // path would not match.
  StateEnteredActions[Animator::StringToHash(state)].Add(callback);
}

void AnimatorStateListener::AddUpdateAction(std::string_view state, const Callback& callback) {
  StateUpdatedActions[Animator::StringToHash(state)].Add(callback);
}

void AnimatorStateListener::AddExitAction(std::string_view state, const Callback& callback) {
  StateExitedActions[Animator::StringToHash(state)].Add(callback);
}

void AnimatorStateListener::RemoveEnterAction(std::string_view state, const Callback& callback) {
  // Removing from a state with no entry creates an empty one instead of failing.
  StateEnteredActions[Animator::StringToHash(state)].Remove(callback);
}

void AnimatorStateListener::RemoveUpdateAction(std::string_view state, const Callback& callback) {
  StateUpdatedActions[Animator::StringToHash(state)].Remove(callback);
}

void AnimatorStateListener::RemoveExitAction(std::string_view state, const Callback& callback) {
  StateExitedActions[Animator::StringToHash(state)].Remove(callback);
}

}  // namespace quillmoor
