#pragma once

#include "engine/animation/Ease.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Carries a new tile from a monolith or a surprise box to the cell that it replaces.
class MonolithProjectile : public Component {
  ENGINE_TYPE(MonolithProjectile, Component)

 public:
  Event<Ref<MonolithProjectile>, Ref<Match3BoardPiece>, Ref<AbstractTile>> FlightComplete;

  void Init(Ref<Match3BoardPiece> targetBoardPiece, Ref<AbstractTile> targetTile);

  /// Keeps the tile that a projectile is to replace where it is, out of every match, move and
  /// shuffle, and adds it to `held`.
  static void HoldTarget(Ref<AbstractTile> tile, TileList& held);
  /// Gives the held tiles that are still there their own settings back, once all have landed.
  static void ReleaseTargets(TileList& held);

 protected:
  void Start() override;

 private:
  float _flightTime = 0.5f;
  Ease _flightEase = Ease::InOutSine;
  Ref<Match3BoardPiece> _targetBoardPiece;
  Ref<AbstractTile> _targetTile;
};

}  // namespace quillmoor
