#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// The bounce and squash of a tile as it lands.
class TileBounceEffect : public Component {
  ENGINE_TYPE(TileBounceEffect, Component)

 public:
  static inline Event<Ref<TileBounceEffect>> OnTileBounced;

  bool isBouncing = false;

  /// Bounces against the gravity of the tile's cell, as the round's tuning says.
  void CallBounceEffect(Ref<AbstractTile> tile);
  void ApplyTileBounceEffect(float bounceHeight, float bounceTime, Vec3 up, float maxSquash,
                             Ref<AbstractTile> tile);

 private:
  float _resetTime = 0.2f;
};

/// Keeps a tile without gravity behind the spawn mask, untouchable, until it has moved into view.
class TileDelayedCollisionEnabler : public Component {
  ENGINE_TYPE(TileDelayedCollisionEnabler, Component)

 public:
  static constexpr float DISTANCE_UNTIL_ACTIVATE_COLLIDER = 0.75f;

  Ref<AbstractTile> tile;
  Vec3 initialPosition{};

 protected:
  void Update() override;
};

}  // namespace quillmoor
