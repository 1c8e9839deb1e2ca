/*
 * Pairs a stored list of child records with the running actions built from them, so that a group
 * can sit in a script like a single action and hold further groups. InitData builds the children
 * that InitComponent and OnEnter then work on.
 */
#pragma once

#include "game/match3/characters/ActionSequence.h"
#include "game/match3/characters/actions/StoredSettings.h"

namespace quillmoor {

class ActionsGroupData : public StoredRecord<ActionsGroupData> {
  ENGINE_TYPE(ActionsGroupData, StoredRecord<ActionsGroupData>)

 public:
  bool loop = false;
  std::vector<Shared<AbstractActionData>> actionsDatas;  ///< The children's records.

  static const StoredSettings<ActionsGroupData> kSettings;
  void InitFlags() override { showInLevelEditor = true, needAnimator = true; }
  void SetAnimator(Ref<Animator> animator) override;
  void ShowingInEditor() override;
  std::string GetName() const override;
  Json Serialize() const override;
  void Deserialize(const Json& jsonData) override;
};

/// Runs a list of child actions in order, once or in a loop, as one action of the outer script.
class ActionsGroup : public ActionOf<ActionsGroupData> {
  ENGINE_TYPE(ActionsGroup, ActionOf<ActionsGroupData>)

 public:
  std::vector<Ref<AbstractAction>> actions;
  // Position in actions; -1 before the first step, after the last one and after a forced exit.
  int currentActionIndex = -1;
  // Passes completed so far, raised as the list runs out and consulted when deciding whether to
  // skip a child.
  int executedLoops = 0;
  std::string currentActionName;

  Ref<AbstractAction> CurrentAction() const;
  void InitGroupData();
  void InitData() override;
  void InitComponent() override;
  void DestroyComponent() override;
  void OnEnter() override;
  void OnUpdate() override;
  void RaiseOnFinishAction() override;
  void ForcedStateExit() override;
  void ForcedStateEnter() override;
  std::string GetName() const override;
  void NextActionInActionGroup();
  void ChangeState(const std::string& stateName);

 private:
  void EnterChild();
  void OnChildFinished();
  void Detach(Ref<AbstractAction> child);

  ActionSequence::PassGuard _pass;
};

}  // namespace quillmoor
