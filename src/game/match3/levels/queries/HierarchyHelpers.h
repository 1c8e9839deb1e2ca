#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Walks and rearrangements of the object tree. `KelvaneUtils` inherits these.
struct HierarchyHelpers {
  /// The child ends up at its parent's origin, unturned.
  static void SetParentOf(Ref<Transform> child, Ref<Transform> parent);
  static void QuitParentOf(Ref<Transform> child) { child->SetParent(nullptr); }
  static Ref<SceneObject> InstantiateAndSetAsChild(Ref<SceneObject> prefab, Ref<Transform> parent,
                                                   std::string newName = {},
                                                   bool scaleAsParent = false);

  /// Logs an error when there is no `parent`.
  static std::vector<Ref<Transform>> GetChildrenOf(Ref<Transform> parent);
  /// Depth first.
  static std::vector<Ref<Transform>> GetAllDescendantsOf(Ref<Transform> root);
  static std::vector<Ref<SceneObject>> GetChildrenWithTag(Ref<SceneObject> root,
                                                          std::string_view tag);

  /// The first `T` of each direct child.
  template <class T>
  static std::vector<Ref<T>> GetComponentsInChildrenButNotParent(Ref<Transform> parent) {
    std::vector<Ref<T>> found;
    for (const Ref<Transform>& child : GetChildrenOf(parent)) {
      if (const Ref<T> component = child->GetComponent<T>()) found.push_back(component);
    }
    return found;
  }
  template <class T>
  static Ref<T> GetComponentInChildrenButNotParent(Ref<Transform> parent) {
    const std::vector<Ref<T>> found = GetComponentsInChildrenButNotParent<T>(parent);
    if (!found.empty()) return found.front();
    Log::Error("Child not found");
    return nullptr;
  }

  /// On all descendants, active or not, but not on `root` itself.
  template <class T>
  static std::vector<Ref<T>> GetComponentsInChildrenInactive(Ref<Transform> root) {
    std::vector<Ref<T>> found = root->GetComponentsInChildren<T>(Inactive::Include);
    found.erase(found.begin(), found.begin() + root->GetComponents<T>().size());
    return found;
  }
  template <class T>
  static Ref<T> GetComponentInChildrenInactive(Ref<Transform> root) {
    const std::vector<Ref<T>> found = GetComponentsInChildrenInactive<T>(root);
    return found.empty() ? nullptr : found.front();
  }

  /// Logs an error when the object has none.
  template <class T>
  static Ref<T> GetSafeComponent(Ref<SceneObject> object) {
    const Ref<T> component = object->GetComponent<T>();
    if (!component)
      Log::Error("Expected to find component of type {} but found none", T::StaticType().Name());
    return component;
  }
};

}  // namespace quillmoor
