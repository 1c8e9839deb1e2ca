#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/CanvasNode.h"

namespace engine {

ENGINE_DESCRIBE(CanvasGroup) {
  ENGINE_FIELDS(alpha, interactable, blocksRaycasts, ignoreParentGroups);
}

bool CanvasGroup::AllowsInteraction(const SceneNode& node) {
  for (const Ref<CanvasGroup> group : node.GetComponentsInParent<CanvasGroup>()) {
    if (!group->IsEnabled()) continue;
    if (!group->interactable) return false;
    if (group->ignoreParentGroups) break;
  }
  return true;
}

void CanvasGroup::Contribute(CanvasNode& node) {
  if (ignoreParentGroups) node.shading = {};
  node.shading.tint.a *= Clamp01(alpha);
  node.shading.blocksRaycasts &= blocksRaycasts;
}

}  // namespace engine
