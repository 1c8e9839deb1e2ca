#pragma once

#include "game/Game.h"

namespace quillmoor {

/// By how much the meter grows with each launch whose number lies in the range.
class ScalingCharacterPUChargeTableConfig : public Asset {
  ENGINE_TYPE(ScalingCharacterPUChargeTableConfig, Asset)

 public:
  int numberOfTimesMeterHasBeenFilledMin = 0;
  int numberOfTimesMeterHasBeenFilledMax = 10;
  int increase = 0;
};

/// The charge that a level asks for, which grows as the power-up is used.
class ScalingCharacterPUCharge : public Object {
 public:
  static constexpr const char* CONFIG =
      "Assets/Data/Quillmoor/Match3/ScalingCharacterPUCharge/"
      "ScalingCharacterPUChargeTableControl.asset";

  /// Nothing grows until the table has loaded.
  Task<> LoadTable();
  /// Starts over for a level.
  void Reset(int baseCharge, const Shared<LevelInfo>& level);
  void ApplyScalingCharacterPUCharge(int numberOfTimesPowerUpFired);
  int GetScalingCharacterPUChargeAddition() const { return _baseCharge + _currentChargeAddition; }
  bool IsScalingCharacterPUChargeActive() const;

 private:
  void ApplyOverrides();

  Shared<ScalingCharacterPUChargeTableConfig> _config;
  int _baseCharge = 0;
  int _currentChargeAddition = 0;
  bool _isDisabled = false;
};

}  // namespace quillmoor
