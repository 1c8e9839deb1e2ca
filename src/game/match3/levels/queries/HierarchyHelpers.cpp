/*
 * Attaches transforms and freshly made objects to a parent, and lists what lies below a transform.
 * The tag search goes through the descendant list, which leaves out the root, so a root with the
 * wanted tag is not in its result.
 */
#include "game/match3/levels/queries/HierarchyHelpers.h"

namespace quillmoor {

void HierarchyHelpers::SetParentOf(Ref<Transform> child, Ref<Transform> parent) {
  // The parent comes first because the two local values are relative to it. The local scale is
  // left alone here.
  child->SetParent(parent);
  child->SetLocalPosition(kZero);
  child->SetLocalRotation(kNoRotation);
}

Ref<SceneObject> HierarchyHelpers::InstantiateAndSetAsChild(Ref<SceneObject> prefab,
                                                            Ref<Transform> parent,
                                                            std::string newName,
                                                            bool scaleAsParent) {
  const Ref<SceneObject> child = Instantiate(prefab, parent);
  // An empty name keeps the one that the new object already has.
  if (!newName.empty()) child->SetName(std::move(newName));
  child->transform->SetLocalPosition(kZero);
  child->transform->SetLocalRotation(kNoRotation);
  // The parent's scale is copied into a local scale, so the two multiply: under a parent scaled by
  // 2, the child shows at 4.
  child->transform->SetLocalScale(scaleAsParent ? parent->LocalScale() : kOne);
  return child;
}

std::vector<Ref<Transform>> HierarchyHelpers::GetChildrenOf(Ref<Transform> parent) {
  if (parent) return parent->Children();
  Log::Error("Transform null");
  return {};
}

std::vector<Ref<Transform>> HierarchyHelpers::GetAllDescendantsOf(Ref<Transform> root) {
  return GetComponentsInChildrenInactive<Transform>(root);
}

std::vector<Ref<SceneObject>> HierarchyHelpers::GetChildrenWithTag(Ref<SceneObject> root,
                                                                   std::string_view tag) {
  std::vector<Ref<SceneObject>> tagged;
  for (const Ref<Transform>& descendant : GetAllDescendantsOf(root->transform)) {
    if (descendant->sceneObject->Tag() == tag) tagged.push_back(descendant->sceneObject);
  }
  return tagged;
}

}  // namespace quillmoor
