/*
 * Places, measures and visits an object together with its descendants, and copies fields between
 * components. Local bounds reuse the world measurement: the object is detached, reset to a neutral
 * pose, measured and put back. Field copying walks the reflected type, so it needs no code in the
 * component classes.
 */
#include "game/common/extensions/GameObjectExtensions.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Codec.h"
#include "engine/render/meshes/MeshRenderer.h"

namespace quillmoor {

void GameObjectExtensions::PositionOnParent(Ref<SceneObject> object, Ref<SceneObject> parent) {
  const Ref<Transform> transform = object->transform;
  // The parent comes first, since the local values below are relative to it.
  transform->SetParent(parent->transform);
  transform->SetLocalPosition(kZero);
  transform->SetLocalScale(kOne);
  transform->SetLocalRotation(kNoRotation);
  ChangeLayerRecursively(object, parent->Layer());
}

Bounds GameObjectExtensions::GetBounds(Ref<SceneObject> object) {
  // A renderer of whatever kind rules out the collider, so an object with renderers but no
  // MeshRenderer gets empty bounds.
  if (!object->GetComponentInChildren<Renderer>()) {
    const auto collider = object->GetComponent<Collider>();
    return collider ? collider->GetBounds() : Bounds{};
  }
  const auto meshes = object->GetComponentsInChildren<MeshRenderer>();
  // Starting from the first mesh's box keeps the default box from being counted in the result.
  Bounds bounds = meshes.empty() ? Bounds{} : meshes.front()->WorldBounds();
  for (const Ref<MeshRenderer>& mesh : meshes) bounds.Encapsulate(mesh->WorldBounds());
  return bounds;
}

Bounds GameObjectExtensions::GetLocalBounds(Ref<SceneObject> object) {
  const Ref<Transform> transform = object->transform;
  const Ref<Transform> parent = transform->Parent();
  const int siblingIndex = transform->SiblingIndex();
  const Vec3 position = transform->LocalPosition();
  const Quat rotation = transform->LocalRotation();
  const Vec3 scale = transform->LocalScale();

  transform->SetParent(nullptr, false);
  transform->SetLocalPosition(kZero);
  transform->SetLocalRotation(kNoRotation);
  transform->SetLocalScale(kOne);
  const Bounds bounds = GetBounds(object);

  transform->SetParent(parent, false);
  // The index is a place among the parent's children, so it can only be restored once the parent
  // is back.
  transform->SetSiblingIndex(siblingIndex);
  transform->SetLocalPosition(position);
  transform->SetLocalRotation(rotation);
  transform->SetLocalScale(scale);
  return bounds;
}

void GameObjectExtensions::DoRecursively(Ref<SceneObject> object,
                                         const Action<Ref<SceneObject>>& action) {
  action(object);
  for (const Ref<Transform>& child : object->transform->Children())
    DoRecursively(child->sceneObject, action);
}

bool ComponentExtension::CopyOwnFields(const Component& from, Component& to) {
  const Type& type = from.GetType();
  if (type != to.GetType()) return false;
  CloneContext context;
  const Object* source = &from;
  Object* target = &to;
  // This relies on inherited fields coming first in the list: with 3 inherited out of 8, the last
  // 5 are copied.
  for (const Field* field : std::span(type.Fields()).subspan(type.BaseType()->Fields().size())) {
    if (!field->IsAlias()) field->Copy(source, target, context);
  }
  to.OnFieldsChanged();
  return true;
}

}  // namespace quillmoor
