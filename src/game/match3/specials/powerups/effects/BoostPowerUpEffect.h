#pragma once

#include "game/match3/specials/powerups/effects/PowerUpEffect.h"

namespace quillmoor {

/// An in-level boost. It stays armed until one of its valid tiles is tapped.
class BoostPowerUpEffect : public PowerUpEffect {
  ENGINE_TYPE(BoostPowerUpEffect, PowerUpEffect)

 public:
  void ActivateBoost(const AISearchResult& searchResults);
  void Deactivate() override;
  void HandleTap(Ref<SceneObject> selection) override;

 private:
  void HandleOnComplete();

  std::optional<TileList> _validTiles;
};

}  // namespace quillmoor
