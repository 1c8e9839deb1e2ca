/*
 * Applies one opacity and one set of input rules to everything beneath an object. `Contribute`
 * folds the group into the shading that the canvas walk hands down. `Flatten` replaces the parts
 * with a single picture, which `DrawPicture` then draws as one quad until `Unflatten` drops it.
 * The picture keeps the placement it was made at, so that it can follow the object afterwards.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasNode.h"
#include "engine/ui/canvas/CanvasWalk.h"

namespace engine {

ENGINE_DESCRIBE(CanvasGroup) {
  ENGINE_FIELDS(alpha, interactable, blocksRaycasts, ignoreParentGroups);
}

bool CanvasGroup::AllowsInteraction(const SceneNode& node) {
  for (const Ref<CanvasGroup> group : node.GetComponentsInParent<CanvasGroup>()) {
    // A disabled group is passed over entirely, its `ignoreParentGroups` included.
    if (!group->IsEnabled()) continue;
    if (!group->interactable) return false;
    if (group->ignoreParentGroups) break;
  }
  return true;
}

void CanvasGroup::Flatten() {
  // With an old picture still set, the walk would mark this node as flattened while the new one is
  // being drawn.
  Unflatten();
  const auto canvases = GetComponentsInParent<Canvas>();
  if (canvases.empty() || !Graphics::HasDisplay()) return;
  const Ref<Camera> camera = canvases.front()->GetCamera();
  // Whole: the groups over it and its own fade the picture as they would have faded the parts.
  Shading whole = CanvasNode::InheritedBy(*transform);
  whole.tint = Color::White();
  // Full opacity during the drawing, restored below before the early return. Otherwise the group's
  // alpha would count twice, in the picture and again when it is shown.
  const float faded = std::exchange(alpha, 1.f);
  Graphics::Part part = Graphics::DrawPart(
      camera.Get(), transform->Position(),
      [&](DrawList& list) { DrawCanvasPart(*canvases.front(), *transform, whole, list); });
  alpha = faded;
  if (!part.picture) return;
  _picture = std::move(part.picture);
  _corners = part.corners;
  // Undoes the placement of this moment. `DrawPicture` multiplies it by the current one, so an
  // object that has not moved gets the identity and the corners stay put.
  _madeAt = glm::inverse(transform->LocalToWorld());
}

void CanvasGroup::Unflatten() { _picture = nullptr; }

void CanvasGroup::DrawPicture(DrawList& list, const Mat4& localToWorld,
                              const Shading& shading) const {
  list.SetTransform(localToWorld * _madeAt);
  const glm::u8vec4 color = PackColor(shading.tint);
  Vertex corners[4];
  const Vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int corner = 0; corner != 4; ++corner) {
    corners[corner] = {.position = _corners[corner], .uv = uvs[corner], .color = color};
  }
  list.AddQuads({_picture.get(), nullptr}, corners);
}

void CanvasGroup::Contribute(CanvasNode& node) {
  // Clears what outer groups passed down before adding its own part. Otherwise alphas multiply:
  // 0.5 within 0.5 shows at 0.25.
  if (ignoreParentGroups) node.shading = {};
  node.shading.tint.a *= Clamp01(alpha);
  node.shading.blocksRaycasts &= blocksRaycasts;
  if (_picture) node.flattened = this;
}

}  // namespace engine
