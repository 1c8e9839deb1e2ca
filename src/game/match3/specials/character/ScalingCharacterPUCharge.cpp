/*
 * Keeps the charge that a level's power-up meter asks for: a base plus an addition that reported
 * launches raise by the table's increase. The table comes from LoadTable and outlives a Reset,
 * which sets the base, clears the addition and reads whether the level opts out.
 */
#include "game/match3/specials/character/ScalingCharacterPUCharge.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/config/abtest/ABTestService.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(ScalingCharacterPUChargeTableConfig) {
  ENGINE_FIELDS(numberOfTimesMeterHasBeenFilledMin, numberOfTimesMeterHasBeenFilledMax, increase);
}

Task<> ScalingCharacterPUCharge::LoadTable() {
  _config = co_await Assets::Load<ScalingCharacterPUChargeTableConfig>(CONFIG);
  ApplyOverrides();
}

void ScalingCharacterPUCharge::ApplyOverrides() {
  const auto experiments = Service::Get<ABTestService>();
  if (experiments && _config) experiments->PerformOverrides(_config);
}

void ScalingCharacterPUCharge::Reset(int baseCharge, const Shared<LevelInfo>& level) {
  _baseCharge = baseCharge;
  _currentChargeAddition = 0;
  _isDisabled = level && level->disableScalingCharacterPowerUpCharge;
  ApplyOverrides();
}

void ScalingCharacterPUCharge::ApplyScalingCharacterPUCharge(int numberOfTimesPowerUpFired) {
  if (!_config || _isDisabled) return;
  // Both ends count: with the default range of 0 to 10 and an increase of 2, launch 10 still adds
  // 2 and launch 11 adds nothing.
  if (numberOfTimesPowerUpFired >= _config->numberOfTimesMeterHasBeenFilledMin &&
      numberOfTimesPowerUpFired <= _config->numberOfTimesMeterHasBeenFilledMax) {
    _currentChargeAddition += _config->increase;
  }
}

bool ScalingCharacterPUCharge::IsScalingCharacterPUChargeActive() const {
  // The launch range is not looked at, so this stays true after the launches have passed the
  // maximum.
  return _config && !_isDisabled && _config->increase > 0;
}

}  // namespace quillmoor
