/*
 * Declares the two halves that link animator states to code: a watcher placed on a state and a
 * listener component beside the animator. The watcher turns state callbacks into events, and the
 * listener passes them on by state name. Actions may be added before or after a watcher registers,
 * since both sides meet in the listener's tables.
 */
#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "game/Game.h"

namespace quillmoor {

class AnimatorStateListener;

/// Put on a state to pass its enter, update and exit to the listener beside the animator.
class AnimatorStateWatcher final : public StateMachineBehaviour {
  ENGINE_TYPE(AnimatorStateWatcher, StateMachineBehaviour)

 public:
  Event<const AnimatorStateInfo&> OnStateEntered;
  Event<const AnimatorStateInfo&> OnStateExited;
  Event<const AnimatorStateInfo&> OnStateUpdated;

  void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
  void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
  void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;

 private:
  void FindListener(Ref<Animator> animator);

  // Empty until a callback finds a listener, then reused.
  Ref<AnimatorStateListener> listener;
};

/// Calls code back for watched states, by their short names:
/// `listener->AddEnterAction("Idle", {this, &Chest::OnIdle})`.
class AnimatorStateListener final : public Component {
  ENGINE_TYPE(AnimatorStateListener, Component)

 public:
  using Callback = Delegate<const AnimatorStateInfo&>;

  void AddEnterAction(std::string_view state, const Callback& callback);
  void AddExitAction(std::string_view state, const Callback& callback);
  void AddUpdateAction(std::string_view state, const Callback& callback);
  void RemoveEnterAction(std::string_view state, const Callback& callback);
  void RemoveExitAction(std::string_view state, const Callback& callback);
  void RemoveUpdateAction(std::string_view state, const Callback& callback);

  // Called by the watcher once it has found this listener; it subscribes to all three of the
  // watcher's events.
  void RegisterWatcher(Ref<AnimatorStateWatcher> watcher);

 private:
  using ActionsByState = std::map<int, Event<const AnimatorStateInfo&>>;

  // Keyed by the hash of the short name, so states that share a short name share their callbacks.
  ActionsByState StateEnteredActions;
  ActionsByState StateExitedActions;
  ActionsByState StateUpdatedActions;
};

}  // namespace quillmoor
