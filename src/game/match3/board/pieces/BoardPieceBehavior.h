#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class PowerUpEffect;
class ZRDestroyEffect;

/// A mechanic of one cell, on the cell's object: a spawner, a portal, fog.
class BoardPieceBehavior : public Component {
  ENGINE_TYPE(BoardPieceBehavior, Component)

 public:
  Ref<Match3BoardPiece> BoardPiece;

  bool IsBehaviorEnabled() const { return IsEnabled(); }

  /// Called by the cell as it initialises.
  virtual void InitBehavior();
  virtual void DestroyBehavior() { Destroy(this); }
  virtual void EnableBehavior() { SetEnabled(true); }
  virtual void DisableBehavior() { SetEnabled(false); }
  virtual void BoardPieceHitByDestroyEffect(Ref<ZRDestroyEffect> destroyEffect) {}
  virtual void BoardPieceBehaviourHitByPowerUpEffect(Ref<PowerUpEffect> powerUpEffect) {}
  virtual std::string GetBoardPieceBehaviorName() const { return {}; }
};

}  // namespace quillmoor
