/*
 * Adds a step to a number at each entry and compares it with a target. The number is set in
 * InitData and kept between entries.
 */
#include "game/match3/characters/actions/control/ManageInternalVarAction.h"

#include "engine/reflect/Describe.h"
#include "game/match3/characters/Character.h"
#include "game/match3/characters/CharacterActions.h"

namespace quillmoor {

ENGINE_DESCRIBE(ManageInternalVarActionData) { ENGINE_FIELDS(initialVal, operation, finalVal); }
ENGINE_DESCRIBE(ManageInternalVarAction) {}

const StoredSettings<ManageInternalVarActionData> ManageInternalVarActionData::kSettings{
    {"initialVal", &Self::initialVal, 0},
    {"operation", &Self::operation, 0},
    {"finalVal", &Self::finalVal, 0}};

void ManageInternalVarAction::InitData() {
  AbstractAction::InitData();
  value = Data().initialVal;
}

void ManageInternalVarAction::OnEnter() {
  AbstractAction::OnEnter();
  const auto& record = Data();
  value += record.operation;
  // The match is exact: from 0 in steps of 1, a target of 3 is reached on the third entry.
  const bool reached = value == record.finalVal;
  if (reached) RaiseOnFinishAction();
  const auto owner = Character();
  const auto runner = owner ? owner->Actions() : nullptr;
  // Moves the script on without raising a finish, provided this action is the runner's current
  // one.
  if (!reached && runner && runner->CurrentAction() == this) runner->OnActionFinished();
}

}  // namespace quillmoor
