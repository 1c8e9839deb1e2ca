#pragma once

#include "game/match3/effects/DestroyEffect.h"

namespace quillmoor {

/// An effect that does nothing to the board; a subclass gives it a look.
class TileDestroyEffect : public DestroyEffect {
  ENGINE_TYPE(TileDestroyEffect, DestroyEffect)

 public:
  void InitAndLaunchEffect(Ref<AbstractTile>, const ValueList&) override {}
  virtual void UpdateMaterial(int tileColor) {}
};

/// Leaves an effect in the colour of the owner that its maker has set.
class HoloTriggerDestroyEffectController : public TileDestroyEffect {
  ENGINE_TYPE(HoloTriggerDestroyEffectController, TileDestroyEffect)

 public:
  std::vector<Ref<SceneObject>> DestroyEffectsPrefabsArray;  ///< From colour 1 on.

 protected:
  void Start() override;
};

}  // namespace quillmoor
