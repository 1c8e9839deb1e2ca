/*
 * Walks a canvas's hierarchy depth first, either to draw it or to collect what a ray meets. Both
 * walks build a CanvasNode for each object, handle the object itself before its active children,
 * and pass the node's shading on to them. They share one test for nested canvases, so that drawing
 * and hits agree on which objects belong.
 */
#include "engine/ui/canvas/CanvasWalk.h"

#include "engine/render/sorting/DrawableSet.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasGuest.h"
#include "engine/ui/canvas/CanvasNode.h"
#include "engine/ui/canvas/Masks.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {
namespace {

// False cuts off the object and all under it. The walked canvas itself passes even when it is
// disabled.
bool BelongsTo(const Canvas& canvas, const CanvasNode& node) {
  if (!node.canvas || node.canvas == &canvas) return true;
  return node.canvas->IsEnabled() && !node.canvas->overrideSorting;
}

/// Scales the world about a rectangle's centre.
Mat4 ScaleAboutCenter(const RectTransform& rect, Vec2 scale) {
  const Vec3 center = rect.WorldCenter();
  return glm::translate(glm::scale(glm::translate(Mat4(1), center), Vec3(scale, 1)), -center);
}

struct Painter {
  const Canvas& canvas;
  DrawList& list;

  // The distortion is passed by value, so a scale reaches descendants but not siblings. It stays
  // empty until some object asks for a scale.
  void Visit(const Transform& object, const Shading& inherited, std::optional<Mat4> distortion) {
    if (DrawableSet::EndsAt(object)) return;
    const CanvasNode node(object, inherited);
    if (!BelongsTo(canvas, node) || node.shading.tint.a <= 0) return;
    if (node.drawScale != Vec2(1)) {
      // The new scale goes on the right, to act first: its centre is taken in the undistorted
      // world, and the ancestors' scales then apply to the result.
      distortion =
          distortion.value_or(Mat4(1)) * ScaleAboutCenter(*RectOf(&object), node.drawScale);
    }
    if (node.flattened) {
      const Mat4 placed = distortion ? *distortion * object.LocalToWorld() : object.LocalToWorld();
      return node.flattened->DrawPicture(list, placed, node.shading);
    }
    if (node.graphic || node.clip) {
      list.SetTransform(distortion ? *distortion * object.LocalToWorld() : object.LocalToWorld());
    }
    const bool masks = node.mask && node.graphic;
    if (node.graphic && (!masks || node.mask->showGraphic)) node.graphic->Draw(list, node.shading);
    // Drawn again with default shading, so the tint handed down does not reach the mask.
    if (masks) {
      list.BeginMask();
      node.graphic->Draw(list, {});
      list.EndMask();
    }
    if (node.clip) list.PushClip(node.clip->Area().Min(), node.clip->Area().Max());
    if (node.guest) node.guest->DrawOnCanvas(list, node.shading.tint);
    for (const Transform* child : object.ChildPointers()) {
      // Breaks rather than returns, so that the clip and mask opened above are still closed.
      if (DrawableSet::Ended()) break;
      if (child->sceneObject->ActiveSelf()) Visit(*child, node.shading, distortion);
    }
    if (node.clip) list.PopClip();
    if (masks) list.PopMask();
  }
};

struct HitFinder {
  const Canvas& canvas;
  const Ray& ray;
  std::vector<Ref<Graphic>>& hits;

  void Visit(const Transform& object, const Shading& inherited) {
    const CanvasNode node(object, inherited);
    if (!BelongsTo(canvas, node) || (node.canvas && !node.canvas->receivesPointers)) return;
    const bool isTarget =
        node.graphic && node.graphic->raycastTarget && node.shading.blocksRaycasts;
    if (isTarget || node.clip || node.mask) {
      const Ref<RectTransform> rect = RectOf(&object);
      const auto point = rect->RayToLocalPoint(ray);
      if (!point) return;
      // Tested before the object's own clip and mask, which limit only its descendants.
      if (isTarget && node.graphic->IsHit(*point)) hits.push_back(node.graphic);
      if (node.clip && !node.clip->Area().Contains(*point)) return;
      // For pointers a mask is its whole rectangle, whatever the graphic's shape.
      if (node.mask && !rect->LocalRect().Contains(*point)) return;
    }
    for (const Transform* child : object.ChildPointers()) {
      if (child->sceneObject->ActiveSelf()) Visit(*child, node.shading);
    }
  }
};

}  // namespace

void DrawCanvas(const Canvas& canvas, DrawList& list) {
  Painter{canvas, list}.Visit(*canvas.transform, CanvasNode::InheritedBy(*canvas.transform), {});
}

void DrawCanvasPart(const Canvas& canvas, const Transform& object, const Shading& shading,
                    DrawList& list) {
  Painter{canvas, list}.Visit(object, shading, {});
}

void HitCanvas(const Canvas& canvas, const Ray& ray, std::vector<Ref<Graphic>>& hits) {
  HitFinder{canvas, ray, hits}.Visit(*canvas.transform, CanvasNode::InheritedBy(*canvas.transform));
}

}  // namespace engine
