/*
 * Holds the time limit as two values: loseTime, the level's full amount, and _currentTotalTime,
 * the remainder with its fraction, which Update lowers. OnEnable and Start both refill the
 * remainder from loseTime. The serializer carries the seconds from its JSON payload to a new
 * component.
 */
#pragma once

#include "game/match3/levels/goals/ConditionSerializers.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"

namespace quillmoor {

/// A limit on the player's time.
class LoseTime : public AbstractLoseConditionNivora {
  ENGINE_TYPE(LoseTime, AbstractLoseConditionNivora)

 public:
  static constexpr int SECONDS_REMAINING_TO_BECOME_NERVOUS = 10;
  static constexpr int FIRST_TIME_BASED_NERVOUS_TRIGGER = 10;
  static constexpr int SECOND_TIME_BASED_NERVOUS_TRIGGER = 5;

  int loseTime = 0;  ///< The level's seconds.
  bool running = false;

  // Update divides the frame time by this, so a frame of 0.1 seconds costs only 0.05.
  void SetSlowTime() { _denominator = 2; }
  void SetRegularTime() { _denominator = 1; }

  int NumberOfUnitsUntilLoseCondition() const override;
  int OriginalNumberOfUnitsUntilLoseCondition() const override { return loseTime; }
  // Raises no event and leaves the input block alone, unlike GrantExtenderUnits.
  void SetNumberOfUnitsUntilLoseCondition(int toSet) override { _currentTotalTime = toSet; }
  void SetOriginalNumberOfUnitsUntilLoseCondition(int toSet) override { loseTime = toSet; }
  void GrantExtenderUnits(int toAdd) override;
  bool IsCharacterNervous() const override;
  bool ShouldCharacterPlayNervousAnimation() const override;

 protected:
  void OnEnable() override;
  void Start() override { _currentTotalTime = loseTime; }
  void Update() override;
  // Tests the unrounded time: at 0.4 seconds the rounded count is already 0, yet the level is not
  // failed.
  bool IsFailed() const override { return _currentTotalTime <= 0; }

 private:
  float _currentTotalTime = 0;
  float _denominator = 1;
  bool _hasSecondChanged = false;  ///< In the latest frame.
};

class LoseTimeSerializer : public AbstractLoseConditionSerializer {
  ENGINE_TYPE(LoseTimeSerializer, AbstractLoseConditionSerializer)

 public:
  int totalTime = 0;

  void Deserialize(const Json& payload) override;
  void UpdateLoseCondition(SceneObject& target) const override;
};

}  // namespace quillmoor
