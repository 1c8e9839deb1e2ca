/*
 * Runs a level's clock down while `running` is set. Update takes the frame's time off a float,
 * blocks the input at zero and calls CheckLose only on a settled board, so a timeout while the
 * board is still moving waits for it. The nervous checks use the time rounded to whole seconds.
 */
#include "game/match3/levels/lose/LoseTime.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Rounding.h"

namespace quillmoor {

ENGINE_DESCRIBE(LoseTime) { ENGINE_FIELDS(loseTime); }

void LoseTime::OnEnable() {
  Base::OnEnable();
  _currentTotalTime = loseTime;
}

void LoseTime::Update() {
  if (!running) return;
  const int secondsBefore = NumberOfUnitsUntilLoseCondition();
  // Read before the subtraction, so the frame that reaches zero still raises the update and later
  // frames at zero do not.
  const bool hadTime = !IsFailed();
  _currentTotalTime = std::max(_currentTotalTime - Time::DeltaTime() / _denominator, 0.f);
  _hasSecondChanged = NumberOfUnitsUntilLoseCondition() != secondsBefore;
  BlockInput(IsFailed());
  if (hadTime) RaiseOnLoseConditionUpdated();
  if (IsBoardSettled()) CheckLose();
}

int LoseTime::NumberOfUnitsUntilLoseCondition() const {
  return static_cast<int>(RoundHalfAwayFromZero(_currentTotalTime));
}

void LoseTime::GrantExtenderUnits(int toAdd) {
  _currentTotalTime += static_cast<float>(toAdd);
  _extenderUnitsGranted += toAdd;
  BlockInput(IsFailed());
  RaiseOnLoseConditionUpdated();
}

bool LoseTime::IsCharacterNervous() const {
  return NumberOfUnitsUntilLoseCondition() <= SECONDS_REMAINING_TO_BECOME_NERVOUS;
}

bool LoseTime::ShouldCharacterPlayNervousAnimation() const {
  const int seconds = NumberOfUnitsUntilLoseCondition();
  // Needs the rounded time to have just changed: going from 10.52 to 10.48 turns 11 into 10 and
  // triggers.
  return _hasSecondChanged && (seconds == FIRST_TIME_BASED_NERVOUS_TRIGGER ||
                               seconds == SECOND_TIME_BASED_NERVOUS_TRIGGER);
}

ENGINE_DESCRIBE(LoseTimeSerializer) {
  type.FullName("Pelvar.Quillmoor.MatchGame.LoseTimeSerializer");
  ENGINE_FIELDS(totalTime);
}

void LoseTimeSerializer::Deserialize(const Json& payload) {
  totalTime = RequiredMember(payload, "totalTime").AsInt();
}

void LoseTimeSerializer::UpdateLoseCondition(SceneObject& target) const {
  const auto limit = target.AddComponent<LoseTime>();
  limit->loseTime = totalTime;
  // An OnEnable that ran while the component was being added copied a loseTime of 0, so the time
  // is set here too.
  limit->SetNumberOfUnitsUntilLoseCondition(totalTime);
}

}  // namespace quillmoor
