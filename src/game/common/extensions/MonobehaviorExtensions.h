#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Waits and delayed calls that a component hosts. They end, without calling back or completing,
/// when its object is deactivated or destroyed. A wait of n frames ends with the end of frame n,
/// this frame being 0; a negative count does not wait.
class MonobehaviorExtensions {
 public:
  static Task<> AwaitFrames(Ref<Component> host, int numberOfFramesToAwait);
  static Task<> AwaitForSeconds(Ref<Component> host, float seconds);
  static Task<> AwaitUntil(Ref<Component> host, std::function<bool()> trigger);

  static RoutineHandle ExecuteOnNextFrame(Ref<Component> host, Action<> callback);
  static RoutineHandle ExecuteOnXFrames(Ref<Component> host, int frames, Action<> callback);
  static RoutineHandle ExecuteAfterSeconds(Ref<Component> host, float seconds, Action<> callback);
  /// The trigger is first asked in the next frame.
  static RoutineHandle ExecuteWhen(Ref<Component> host, std::function<bool()> trigger,
                                   Action<> callback);

  template <class T>
  static Ref<T> GetOrAddComponent(Ref<Component> host) {
    return host->GetOrAddComponent<T>();
  }

  /// "Root/Panel/Button/"
  static std::string GetHierarchyPath(Ref<SceneNode> target) {
    return target->sceneObject->Path() + "/";
  }

  static Routine ExecuteOnNextFrameCoroutine(int frames, Action<> callback);
  static Routine ExecuteAfterSecondsCoroutine(float seconds, Action<> callback);
  static Routine ExecuteWhenCoroutine(std::function<bool()> trigger, Action<> callback);
};

}  // namespace quillmoor
