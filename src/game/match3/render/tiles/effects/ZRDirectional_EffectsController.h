#pragma once

#include "game/match3/render/tiles/AbstractTileRenderer.h"

namespace quillmoor {

/// Colours the trails of a line clear and plays the animation of its direction.
class ZRDirectional_EffectsController : public AbstractEffectsController {
  ENGINE_TYPE(ZRDirectional_EffectsController, AbstractEffectsController)

 public:
  Ref<Animator> rendererAnimator;
  Ref<Transform> trailsParent;
  std::vector<Shared<Material>> materials;  ///< From colour 1.
  Direction effectDir = Direction::Horizontal;

  void InitComponent(Ref<AbstractTile> owner, bool overrideDir = false,
                     Direction newDir = Direction::Horizontal) override;
  void LaunchTriggers();
};

}  // namespace quillmoor
