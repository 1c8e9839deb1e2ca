#include "game/match3/characters/actions/control/ManageInternalVarAction.h"

#include "engine/reflect/Describe.h"
#include "game/common/json/TypedReads.h"
#include "game/match3/characters/Character.h"
#include "game/match3/characters/CharacterActions.h"

namespace quillmoor {

ENGINE_DESCRIBE(ManageInternalVarActionData) { ENGINE_FIELDS(initialVal, operation, finalVal); }
ENGINE_DESCRIBE(ManageInternalVarAction) {}

Json ManageInternalVarActionData::Serialize() const {
  return AbstractActionData::Serialize()
      .Set("initialVal", initialVal)
      .Set("operation", operation)
      .Set("finalVal", finalVal);
}

void ManageInternalVarActionData::Deserialize(const Json& jsonData) {
  AbstractActionData::Deserialize(jsonData);
  initialVal = TypedReads::TryGetValue(jsonData, "initialVal", 0.f);
  operation = TypedReads::TryGetValue(jsonData, "operation", 0.f);
  finalVal = TypedReads::TryGetValue(jsonData, "finalVal", 0.f);
}

void ManageInternalVarAction::InitData() {
  AbstractAction::InitData();
  value = Data().initialVal;
}

void ManageInternalVarAction::OnEnter() {
  AbstractAction::OnEnter();
  const auto& record = Data();
  value += record.operation;
  const bool reached = value == record.finalVal;
  if (reached) RaiseOnFinishAction();
  const auto owner = Character();
  const auto runner = owner ? owner->Actions() : nullptr;
  if (!reached && runner && runner->CurrentAction() == this) runner->OnActionFinished();
}

}  // namespace quillmoor
