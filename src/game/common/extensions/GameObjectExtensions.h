#pragma once

#include "engine/reflect/Type.h"
#include "game/Game.h"

namespace quillmoor {

/// Operations on a scene object together with its descendants.
class GameObjectExtensions {
 public:
  /// Puts the object at its new parent's origin, unrotated and unscaled, and on its layer.
  static void PositionOnParent(Ref<SceneObject> object, Ref<SceneObject> parent);
  /// The world box around the active meshes, or the collider's when nothing is drawn at all.
  static Bounds GetBounds(Ref<SceneObject> object);
  /// The same in the object's own frame.
  static Bounds GetLocalBounds(Ref<SceneObject> object);
  /// Depth first, each parent before its children.
  static void DoRecursively(Ref<SceneObject> object, const Action<Ref<SceneObject>>& action);
  static void ChangeLayerRecursively(Ref<SceneObject> object, int layer) {
    object->SetLayerRecursively(layer);
  }

  template <class T>
  static Ref<T> GetOrAddComponent(Ref<SceneObject> object) {
    return object->GetOrAddComponent<T>();
  }
};

/// Puts an object and its descendants on a layer.
struct LayerExtensions {
  static void SetLayerRecursively(Ref<SceneObject> object, int layer) {
    object->SetLayerRecursively(layer);
  }
  static void SetLayerRecursively(Ref<SceneObject> object, std::string_view layerString) {
    object->SetLayerRecursively(Layers::Index(layerString));
  }
};

/// Copies the settings that a component's own class describes, leaving the inherited ones.
class ComponentExtension {
 public:
  /// Adds a component of the same class to `object`, with the settings of `toAdd`.
  template <class T>
  static Ref<T> CloneComponent(Ref<SceneObject> object, Ref<T> toAdd) {
    return GetCopyOf(object->AddComponent(toAdd->GetType()), toAdd);
  }

  /// None, copying nothing, when the classes differ.
  template <class T>
  static Ref<T> GetCopyOf(Ref<Component> comp, Ref<T> other) {
    return CopyOwnFields(*other, *comp) ? comp.As<T>() : nullptr;
  }

 private:
  static bool CopyOwnFields(const Component& from, Component& to);
};

}  // namespace quillmoor
