#pragma once

// Small components that only templates and scenes use.

#include "game/Game.h"

namespace quillmoor {

/// Destroys its object when the particle system on it has stopped.
class DestroyParticleSystemOnEnd final : public Component {
  ENGINE_TYPE(DestroyParticleSystemOnEnd, Component)

 protected:
  void Start() override;
};

/// Puts its object at a fixed place among its siblings.
class HierarchyIndexSetter final : public Component {
  ENGINE_TYPE(HierarchyIndexSetter, Component)

 public:
  void RefreshIndex() { transform->SetSiblingIndex(_siblingIndex); }

 protected:
  void Awake() override { RefreshIndex(); }

 private:
  int _siblingIndex = 0;
};

/// Sorts the model on its object among the sprites.
class SkinnedMeshRendererSortingOrderAndLayerOverrider final : public Component {
  ENGINE_TYPE(SkinnedMeshRendererSortingOrderAndLayerOverrider, Component)

 public:
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

 protected:
  void Awake() override;
};

/// Has no effect; templates may still name it.
class KeepGlobalRotationToZero final : public Component {
  ENGINE_TYPE(KeepGlobalRotationToZero, Component)
};

}  // namespace quillmoor
