#pragma once

#include "game/match3/actors/AbstractBaseBehaviour.h"

namespace quillmoor {

class CameraShake;

/// Shakes the camera and breaks every blocker on the board, row by row from the top, once for
/// each of its strength.
class EarthquakeBehaviour : public RoutineActBehaviour {
  ENGINE_TYPE(EarthquakeBehaviour, RoutineActBehaviour)

 public:
  int quakeStrength = 1;  ///< Sweeps in an act.
  float delayBetweenRows = 0.1f;
  Ref<ParticleSystem> myParticle;
  Ref<CameraShake> cameraShake;

  void InitComponent(Shared<AbstractCharacterSerializer> jsonData, int boardNumber) override;
  void UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData, int boardNumber) override;
  void Die() override;
  void PlayParticle();

 private:
  Routine LogicChain() override;
  Routine HitAllBlockers();
};

/// Turns every tile of one colour into another.
class WaterSplashBehaviour : public RoutineActBehaviour {
  ENGINE_TYPE(WaterSplashBehaviour, RoutineActBehaviour)

 public:
  int destroyTilePairSerializeIndex = 0;  ///< The record's goal entry that feeds its counter.
  int colorToChange = 0;
  int changeToColor = 0;
  float afterConversionWaitTime = 0.5f;

  void UpdateFromJson(Shared<AbstractCharacterSerializer> jsonData, int boardNumber) override;
  void Die() override;

 private:
  Routine LogicChain() override;
  std::vector<Ref<AbstractTile>> GetAllTilesWithTheSpecifiedColor() const;
  Routine ChangeColorToSpecifiedTiles(std::vector<Ref<AbstractTile>> targets);
};

/// A bird that flies to an immortal blocker, pecks it away and flies back; it leaves once none is
/// left.
class KlarbillBehaviour : public RoutineActBehaviour {
  ENGINE_TYPE(KlarbillBehaviour, RoutineActBehaviour)

 public:
  Ref<Transform> graphicTransform;  ///< What flies.
  float flightDuration = 2;
  float peckingDuration = 0.5f;
  int inmortalBlockersCount = 0;  ///< Left, counted when the board is shown.

  void InitComponent(Shared<AbstractCharacterSerializer> jsonData, int boardNumber) override;
  void SeekTarget(std::vector<std::vector<Ref<AbstractTile>>> candidates) override;
  void Die() override;

 protected:
  void OnDestroy() override;

 private:
  void HandleOnShowBoard(float delay, float duration);
  Routine LogicChain() override;
  Routine FlyToTarget(Vec3 destination, bool convert);
};

}  // namespace quillmoor
