#pragma once

#include "engine/math/Math.h"

namespace engine {

class Canvas;
class CanvasGroup;
class CanvasGuest;
class Graphic;
class Mask;
class RectMask;
class Transform;

/// What an object hands down to its own graphic and to its descendants.
struct Shading {
  Color tint = Color::White();
  bool grey = false;
  bool blocksRaycasts = true;
};

/// One object as a canvas sees it on its way down the hierarchy.
struct CanvasNode {
  Shading shading;
  const Canvas* canvas = nullptr;  ///< Also a disabled one.
  Graphic* graphic = nullptr;
  CanvasGuest* guest = nullptr;
  const RectMask* clip = nullptr;
  const Mask* mask = nullptr;
  Vec2 drawScale{1};  ///< About the centre, in the picture only: places and hits are unchanged.
  /// Drawn as one picture, in place of the object and all under it.
  const CanvasGroup* flattened = nullptr;

  CanvasNode(const Transform& object, const Shading& inherited);
  /// What the object's ancestors hand down to it.
  static Shading InheritedBy(const Transform& object);
};

}  // namespace engine
