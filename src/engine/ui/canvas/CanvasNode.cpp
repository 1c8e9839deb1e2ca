/*
 * Builds one object's entry for a canvas walk by letting its UI components write into shading that
 * starts as a copy of the inherited one.
 */
#include "engine/ui/canvas/CanvasNode.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGuest.h"
#include "engine/ui/canvas/UiComponent.h"

namespace engine {

CanvasNode::CanvasNode(const Transform& object, const Shading& inherited) : shading(inherited) {
  for (const auto& component : object.sceneObject->Components()) {
    auto* part = dynamic_cast<UiComponent*>(component.get());
    if (part && (part->IsEnabled() || part->Is<Canvas>())) part->Contribute(*this);
    const bool mayBeGuest = !part && !guest && component.get() != &object;
    if (mayBeGuest) guest = dynamic_cast<CanvasGuest*>(component.get());
  }
}

// Recurses to the root first, so each ancestor alters the shading its own parent hands down.
Shading CanvasNode::InheritedBy(const Transform& object) {
  const Ref<Transform> parent = object.Parent();
  return parent ? CanvasNode(*parent, InheritedBy(*parent)).shading : Shading{};
}

}  // namespace engine
