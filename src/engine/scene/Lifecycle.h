#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Calls the components' hooks, each behind a guard, and ends the lives of scene objects. Internal
/// to the kernel.
class Lifecycle {
 public:
  enum class Hook { Update, LateUpdate, FixedUpdate };

  /// Brings the trees' active state in line with their parents, then wakes, enables or disables
  /// their components.
  static void Refresh(const std::vector<SceneObject*>& roots);
  static void Refresh(Component& component);

  static void RunStarts();
  /// Runs pending starts first.
  static void Run(Hook hook);

  static void NotifyParentChanged(SceneObject& object);
  static void NotifyChildrenChanged(Transform* parent);
  static void DeliverPause(bool paused);
  static void DeliverFocus(bool focused);
  static void DeliverQuit();

  static void Doom(ObjectRef target);
  static void DestroyDoomed();
  /// The trees go together: all are disabled before any is destroyed.
  static void DestroyNow(std::vector<SceneObject*> roots);
  static void DestroyNow(Component& component);
  /// Ends a template's life. It never woke, so no hook is called; it is freed like a destroyed
  /// tree.
  static void DestroyTemplate(SceneObject& root);

  /// Frees what was destroyed long enough ago, unless a coroutine still pins it.
  static void Collect();
  /// Makes everything destroyed so far due for collection.
  static void CollectSoon();

 private:
  /// Marks an unlinked tree and its components destroyed and hands them to the next collection.
  static void BuryTree(SceneObject& root);
  static void SetRunning(Component& component, bool running);
  static void UpdateActiveState(SceneObject& object, std::vector<Component*>& affected);
  static void SortByPriority(std::vector<Component*>& components);
  static void Finish(Component& component);
  static void Compact(int hook);
  template <class Function>
  static void Call(Component& component, const char* hook, Function function);
  template <class Function>
  static void Broadcast(const char* hook, Function function);
};

}  // namespace engine
