#pragma once

#include "game/match3/actors/AbstractBaseBehaviour.h"

namespace quillmoor {

class CameraShake;

/// Shakes the camera and breaks every blocker on the board, row by row from the top, once for
/// each of its strength.
class EarthquakeBehaviour : public AbstractBaseBehaviour {
  ENGINE_TYPE(EarthquakeBehaviour, AbstractBaseBehaviour)

 public:
  int quakeStrength = 1;  ///< Sweeps in an act.
  float delayBetweenRows = 0.1f;
  Ref<ParticleSystem> myParticle;
  Ref<CameraShake> cameraShake;

  void InitComponent(Shared<AbstractCharacterSerializer> jsonData, int boardNumber) override;
  void UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData, int boardNumber) override;
  void DoAction() override { ChangeStateToAction(); }
  void Die() override;
  void EnterActionState(const ValueMap& parameters) override;
  void ExitActionState(Shared<FSMState> nextState) override;
  void PlayParticle();

 private:
  Routine LogicChain();
  Routine HitAllBlockers();
};

/// Turns every tile of one colour into another.
class WaterSplashBehaviour : public AbstractBaseBehaviour {
  ENGINE_TYPE(WaterSplashBehaviour, AbstractBaseBehaviour)

 public:
  int destroyTilePairSerializeIndex = 0;  ///< The record's goal entry that feeds its counter.
  int colorToChange = 0;
  int changeToColor = 0;
  float afterConversionWaitTime = 0.5f;

  void UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData, int boardNumber) override;
  void DoAction() override { ChangeStateToAction(); }
  void Die() override;
  void EnterActionState(const ValueMap& parameters) override;
  void ExitActionState(Shared<FSMState> nextState) override;

 private:
  Routine LogicChain();
  std::vector<Ref<AbstractTile>> GetAllTilesWithTheSpecifiedColor() const;
  Routine ChangeColorToSpecifiedTiles(std::vector<Ref<AbstractTile>> targets);
};

/// A bird that flies to an immortal blocker, pecks it away and flies back; it leaves once none is
/// left.
class KlarbillBehaviour : public AbstractBaseBehaviour {
  ENGINE_TYPE(KlarbillBehaviour, AbstractBaseBehaviour)

 public:
  Ref<Transform> graphicTransform;  ///< What flies.
  float flightDuration = 2;
  float peckingDuration = 0.5f;
  int inmortalBlockersCount = 0;  ///< Left, counted when the board is shown.

  void InitComponent(Shared<AbstractCharacterSerializer> jsonData, int boardNumber) override;
  void SeekTarget(std::vector<std::vector<Ref<AbstractTile>>> candidates) override;
  void DoAction() override { ChangeStateToAction(); }
  void Die() override;
  void EnterActionState(const ValueMap& parameters) override;
  void ExitActionState(Shared<FSMState> nextState) override;

 protected:
  void OnDestroy() override;

 private:
  void HandleOnShowBoard(float delay, float duration);
  Routine LogicChain();
  Routine FlyToTarget(Vec3 destination, bool convert);
};

}  // namespace quillmoor
