#pragma once

#include "game/match3/actors/AbstractBaseBehaviour.h"

namespace quillmoor {

/// An actor that, on its turn, takes a tile off the board: a copy of it flies to the actor, the
/// cell takes no falling tile for a moment, and the actor dies once its goal is met.
class StealerBehaviour : public AbstractBaseBehaviour {
  ENGINE_TYPE(StealerBehaviour, AbstractBaseBehaviour)

 public:
  Ref<SceneObject> targetTileParticlePrefab;  ///< Marks the cell taken from.
  float stealSpeed = 6;                       ///< Of the flying copy.
  float waitUntilGravityEnabled = 0.5f;       ///< Seconds the emptied cell refuses falling tiles.
  Ref<SceneObject> targetTileParticle;
  Ref<Match3BoardPiece> currentBoardPiece;
  RoutineHandle waitForGravity;
  Vec3 targetPosition{};
  Ref<SpriteRenderer> copy;

  void SeekTarget(std::vector<std::vector<Ref<AbstractTile>>> candidates) override;
  void DoAction() override;
  void UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData, int boardNumber) override;
  void Die() override;
  void EnterActionState(const ValueMap& parameters) override;
  void ExitActionState(Shared<FSMState> nextState) override;

 private:
  void HandleOnCopyArrived();
  Routine ReopenCellLater(Ref<Match3BoardPiece> piece);
};

}  // namespace quillmoor
