#pragma once

#include "engine/ui/canvas/Insets.h"
#include "engine/ui/canvas/UiComponent.h"

namespace engine {

class DrawList;
struct Shading;

/// Something on a canvas that is drawn and that pointers can hit. An object has at most one.
class Graphic : public UiComponent {
  ENGINE_TYPE(Graphic, UiComponent)

 public:
  Color color = Color::White();
  bool raycastTarget = true;
  Insets raycastPadding;  ///< Negative values enlarge the target.

  /// Adds its triangles, in its own space.
  virtual void Draw(DrawList& list, const Shading& shading) = 0;
  virtual bool IsHit(Vec2 localPoint) const;

 protected:
  void Contribute(CanvasNode& node) override;
};

/// Takes pointers and draws nothing.
class HitArea : public Graphic {
  ENGINE_TYPE(HitArea, Graphic)

 public:
  void Draw(DrawList&, const Shading&) override {}
};

}  // namespace engine
