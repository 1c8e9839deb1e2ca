#pragma once

#include "engine/render/sorting/Drawable.h"
#include "engine/render/sorting/SortingLayer.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;
class SortingGroup;

/// A component that the cameras which see its object's layer draw while it is enabled. A subclass
/// overrides `Draw`, and calls the base from any enable, disable or parent hook of its own.
class Renderer : public Component, public Drawable {
  ENGINE_TYPE(Renderer, Component)

 public:
  /// "material" in content; empty for the default. Changing its properties changes every user.
  Shared<Material> sharedMaterial;
  SortingLayer sortingLayer;
  int sortingOrder = 0;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  /// A copy of the material that only this renderer uses, made at the first call. It takes a draw
  /// call of its own.
  Shared<Material> OwnMaterial();

  virtual Bounds LocalBounds() const { return {}; }
  /// The box around it in the world.
  virtual Bounds WorldBounds() const;

  /// The nearest enabled group on its object or a parent.
  Ref<SortingGroup> Group() const;

  bool Place(const View& view, SortKey& key) const override;
  const Renderer* AsRenderer() const final { return this; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

 private:
  Ref<Material> _ownMaterial;
  mutable Ref<SortingGroup> _group;
  mutable int _groupRevision = -1;
};

}  // namespace engine
