#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The parent of models that are shown with windows, in front of the canvas.
class RootFor3DGeometry : public Component {
  ENGINE_TYPE(RootFor3DGeometry, Component)

 public:
  static constexpr float planeZPosition = -2;
  Vec3 planeNeutalPosition{0, 0, planeZPosition};

  /// A new, empty child.
  Ref<SceneObject> GetRootFor3DGeometryNode();
  /// Moves the node, or without one the root itself, over the rectangle's centre.
  void PositionOverRectTransform(Ref<RectTransform> rect, Ref<SceneNode> node = nullptr);
  void UnParentFromRootAndRepositionRoot(Ref<SceneNode> object);
};

}  // namespace quillmoor
