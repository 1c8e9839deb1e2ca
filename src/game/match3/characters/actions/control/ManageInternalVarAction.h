#pragma once

#include "game/match3/characters/actions/AbstractAction.h"

namespace quillmoor {

class ManageInternalVarActionData : public AbstractActionData {
  ENGINE_TYPE(ManageInternalVarActionData, AbstractActionData)

 public:
  float initialVal = 0;
  float operation = 0;  ///< Added on every entry.
  float finalVal = 0;

  Json Serialize() const override;
  void Deserialize(const Json& jsonData) override;
};

/// A number that moves by a step on every entry; reaching its target finishes the action, which
/// records that on the blackboard. Either way the script goes straight on.
class ManageInternalVarAction : public ActionOf<ManageInternalVarActionData> {
  ENGINE_TYPE(ManageInternalVarAction, ActionOf<ManageInternalVarActionData>)

 public:
  float value = 0;

  void InitData() override;
  void OnEnter() override;
};

}  // namespace quillmoor
