#pragma once

#include "engine/render/sorting/SortingLayer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes the renderers on and under its object sort as one, so that the parts of a character never
/// mix with another's. Their own layers and orders then count only among themselves.
class SortingGroup final : public Component {
  ENGINE_TYPE(SortingGroup, Component)

 public:
  SortingLayer sortingLayer;
  int sortingOrder = 0;

  /// The nearest enabled group at or above a transform.
  static Ref<SortingGroup> Around(Ref<Transform> start);
  /// Changes whenever a group is enabled or disabled.
  static int Revision();

  Ref<SortingGroup> Outer() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
