#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"
#include "game/match3/obstacles/metal/MetalBlockerRenderer.h"

namespace quillmoor {

/// A hamper that a collection event fills with its collectible: it breaks like a blocker, and
/// each one broken counts its value to the event. Without an event it is a plain hamper worth 1.
class CollectibleSpawnerTile : public MatchAwareBlockerTile {
  ENGINE_TYPE(CollectibleSpawnerTile, MatchAwareBlockerTile)

 public:
  /// The look of a collectible of the running collection event, and what it counts; nothing
  /// while none runs. The event answers it.
  static inline std::function<std::optional<std::pair<Ref<SceneObject>, int>>()>
      collectibleOfTheRunningEvent;

  float waitAnim = 0.7f;  ///< Seconds between a hit's animation and the check for the last layer.

  void InitComponent() override;
  int value() const { return _value; }

 protected:
  void InitRenderer() override { InitRendererWith({NumLayers}); }
  void HittingTile() override;

 private:
  Routine FinishHit();

  int _value = 1;
};

/// Draws a hamper, which shows its collectible as it breaks.
class CollectibleSpawnerBlockerRenderer : public MetalBlockerRenderer {
  ENGINE_TYPE(CollectibleSpawnerBlockerRenderer, MetalBlockerRenderer)

 protected:
  void DoDestroyEffect() override;

 private:
  Ref<Animator> _animator;
};

}  // namespace quillmoor
