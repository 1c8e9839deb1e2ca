#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/reflect/Value.h"

namespace engine {

class Component;
class SceneObject;
class Transform;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

namespace detail {

enum class Scope { Self, Children, Parents, Scenes };

/// Walks the components in scope and passes each that `cast` accepts to `found`, when given.
/// Without `found` it stops at the first, which it returns.
void* Search(const SceneObject* from, Scope scope, Inactive inactive, Caster cast,
             void (*found)(void* list, void* match) = nullptr, void* list = nullptr);

template <class T>
Ref<T> SearchFirst(const SceneObject* from, Scope scope, Inactive inactive) {
  return static_cast<T*>(Search(from, scope, inactive, &CastTo<T>));
}

template <class T>
std::vector<Ref<T>> SearchAll(const SceneObject* from, Scope scope, Inactive inactive) {
  using List = std::vector<Ref<T>>;
  List matches;
  const auto add = [](void* list, void* match) {
    static_cast<List*>(list)->push_back(static_cast<T*>(match));
  };
  Search(from, scope, inactive, &CastTo<T>, add, &matches);
  return matches;
}

}  // namespace detail

/// What scene objects and components have in common. `T` in a search is a class, a base or an
/// interface. Searches take the object itself first, whether it is active or not, and go through
/// children depth first.
class SceneNode : public Object {
  ENGINE_TYPE(SceneNode, Object)

 public:
  /// The object itself, or the one that the component is on, and its transform. Read only.
  Ref<SceneObject> sceneObject;
  Ref<Transform> transform;

  SceneNode() = default;
  SceneNode(const SceneNode&) = delete;

  const std::string& Name() const;
  void SetName(std::string name);

  template <class T>
  Ref<T> GetComponent() const {
    return detail::SearchFirst<T>(&*sceneObject, detail::Scope::Self, Inactive::Include);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return detail::SearchAll<T>(&*sceneObject, detail::Scope::Self, Inactive::Include);
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return detail::SearchFirst<T>(&*sceneObject, detail::Scope::Children, inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return detail::SearchAll<T>(&*sceneObject, detail::Scope::Children, inactive);
  }
  template <class T>
  Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
    return detail::SearchFirst<T>(&*sceneObject, detail::Scope::Parents, inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
    return detail::SearchAll<T>(&*sceneObject, detail::Scope::Parents, inactive);
  }
  /// The first component of that class or of a subclass.
  Ref<Component> GetComponent(const Type& type) const;

  /// On an active object the component wakes inside this call.
  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T*>(Attach(T::StaticType()));
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
  }
  Ref<Component> AddComponent(const Type& type);
  /// Logs an error and gives nothing when no component class has that name.
  Ref<Component> AddComponent(std::string_view className);

  /// Calls the described method of that name on every component of the object that has it.
  /// Returns whether any had.
  bool SendMessage(std::string_view method, const Value& argument = {}) const;
  /// The same on the object and its parents, or on the object and its active descendants.
  bool SendMessageUpwards(std::string_view method, const Value& argument = {}) const;
  bool BroadcastMessage(std::string_view method, const Value& argument = {}) const;

 private:
  friend class Lifecycle;

  SceneNode* Attach(const Type& type);
};

/// Destroys a scene object with its children, or one component, at the end of the frame (after
/// `delay` seconds of game time). Does nothing for an empty or destroyed reference.
void Destroy(ObjectRef target, float delay = 0);
void DestroyImmediate(ObjectRef target);

namespace detail {
struct Placement {
  Ref<Transform> parent;
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
  bool keepWorldPlacement = false;
};
Object* InstantiateNode(ObjectRef original, const Placement& placement);
}  // namespace detail

/// Copies a template or live object (or the object of a component, giving the component's copy)
/// with its children and described fields, as "...(Clone)". An active copy wakes inside the call.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = nullptr,
                   bool keepWorldPlacement = false) {
  return dynamic_cast<T*>(detail::InstantiateNode(original, {parent, {}, {}, keepWorldPlacement}));
}

/// The same at a place in the world.
template <class T>
Ref<T> Instantiate(Ref<T> original, Vec3 position, Quat rotation = kNoRotation,
                   Ref<Transform> parent = nullptr) {
  return dynamic_cast<T*>(detail::InstantiateNode(original, {parent, position, rotation}));
}

/// Searches of every loaded scene, in hierarchy order.
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
  return detail::SearchFirst<T>(nullptr, detail::Scope::Scenes, inactive);
}
template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
  return detail::SearchAll<T>(nullptr, detail::Scope::Scenes, inactive);
}

}  // namespace engine
