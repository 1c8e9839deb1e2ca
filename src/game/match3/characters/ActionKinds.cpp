/*
 * Finds action and record classes by name through the reflection registry and creates them. Both
 * lookups accept a class only if it can be created and derives from the right base, so a wrong
 * name gives null.
 */
#include "game/match3/characters/ActionKinds.h"

#include "engine/reflect/Type.h"
#include "game/match3/characters/actions/AbstractAction.h"

namespace quillmoor {
namespace {

constexpr std::string_view kRecordSuffix = "Data";

}  // namespace

const Type* ActionKinds::ActionType(std::string_view kind) {
  const Type* type = Type::Find(kind);
  if (!type || !type->CanCreate() || !type->IsA(AbstractAction::StaticType())) return nullptr;
  return type;
}

Shared<AbstractActionData> ActionKinds::NewRecordOfClass(std::string_view recordClass) {
  const Type* type = Type::Find(recordClass);
  if (!type || !type->CanCreate() || !type->IsA(AbstractActionData::StaticType())) return nullptr;
  return type->Create().As<AbstractActionData>();
}

Shared<AbstractActionData> ActionKinds::NewRecord(std::string_view kind) {
  const Type* action = ActionType(kind);
  // The record is found by naming convention alone: SelectBoardPieceAction leads to
  // SelectBoardPieceActionData, so renaming one class without the other breaks the pair.
  return action ? NewRecordOfClass(action->Name() + std::string(kRecordSuffix)) : nullptr;
}

std::string ActionKinds::KindOf(const AbstractActionData& record) {
  std::string name = record.GetType().Name();
  if (name.ends_with(kRecordSuffix)) name.resize(name.size() - kRecordSuffix.size());
  const Type* action = ActionType(name);
  // Without a matching action class, the record's short name minus the suffix is returned.
  return action ? action->FullName() : name;
}

Ref<AbstractAction> ActionKinds::AddAction(Ref<SceneObject> object, std::string_view kind) {
  const Type* action = ActionType(kind);
  return action ? object->AddComponent(*action).As<AbstractAction>() : nullptr;
}

}  // namespace quillmoor
