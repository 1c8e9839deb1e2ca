#pragma once

#include "engine/async/Routine.h"
#include "engine/scene/SceneNode.h"

namespace engine {

namespace detail {
/// Enter a component made on a scene object in the index of live components by class, and take it
/// out as it goes. The index answers searches of every loaded scene.
void ListComponent(Component& component);
void UnlistComponent(Component& component);
}  // namespace detail

/// Behaviour attached to a scene object. Override the hooks you need, as protected members.
class Component : public SceneNode {
  ENGINE_TYPE(Component, SceneNode)

 public:
  Component();
  ~Component() override;

  /// A disabled component gets no updates; its routines and handlers go on.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _running; }

  /// Runs the routine to its first wait. On an inactive object it warns and runs nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
  void StopAllRoutines();

 protected:
  /// Once, when the object is first active: fields are set and the whole copied tree exists.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only for a component that woke. References to it still test true in here.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

  /// The object or one of its ancestors got another parent.
  virtual void OnParentChanged() {}
  /// A direct child was added, removed or moved among its siblings.
  virtual void OnChildrenChanged() {}

 private:
  friend class Lifecycle;
  friend class SceneObject;
  template <class>
  friend class TypeBuilder;
  friend void detail::ListComponent(Component& component);
  friend void detail::UnlistComponent(Component& component);

  std::vector<std::shared_ptr<detail::Fiber>> _routines;
  int _hookPlaces[3] = {-1, -1, -1};
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;  ///< Between `OnEnable` and `OnDisable`.
  bool _started = false;
  bool _doomed = false;  ///< Its destruction is queued.
  bool _dying = false;
  uint32_t _classList = UINT32_MAX;  ///< Its class's list in the index of components, once made.
  uint32_t _classPlace = 0;          ///< Its place in that list.
};

}  // namespace engine
