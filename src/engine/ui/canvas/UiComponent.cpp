/*
 * Ties UI components to their object's rectangle; the accessor throws with the object's path
 * rather than return an empty reference.
 */
#include "engine/ui/canvas/UiComponent.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(UiComponent) { type.Requires<RectTransform>(); }

Ref<RectTransform> UiComponent::rectTransform() const {
  const Ref<RectTransform> rect = transform.As<RectTransform>();
  if (!rect.IsAssigned()) throw std::logic_error(sceneObject->Path() + " has no rectangle");
  return rect;
}

}  // namespace engine
