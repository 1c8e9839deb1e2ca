#pragma once

#include "game/match3/characters/actions/StoredSettings.h"

namespace quillmoor {

class ManageInternalVarActionData : public StoredRecord<ManageInternalVarActionData> {
  ENGINE_TYPE(ManageInternalVarActionData, StoredRecord<ManageInternalVarActionData>)

 public:
  float initialVal = 0;
  float operation = 0;  ///< Added on every entry.
  float finalVal = 0;

  static const StoredSettings<ManageInternalVarActionData> kSettings;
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
