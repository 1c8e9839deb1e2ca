#pragma once

#include "game/Game.h"

namespace quillmoor {

class FlowAction;

/// One entry of a map flow script: the template that carries the action, its batch, and where to
/// go when it completes or its condition fails. Targets are action classes with an id.
struct ActionData {
  ENGINE_STRUCT(ActionData)

  int actionID = 0;
  std::string prefabPath;
  std::string type;
  std::string group;
  std::string ActionCompleted;
  int ActionCompletedID = 0;
  std::string ConditionNotMet;
  int ConditionNotMetID = 0;
};

/// A map flow script: its actions in order.
class FlowManagerData : public Asset {
  ENGINE_TYPE(FlowManagerData, Asset)

 public:
  std::vector<ActionData> ActionData;
};

/// How an action inserted into a run is wired to the actions around it.
struct FlowActionConfiguration {
  const Type* ActionCompleted = nullptr;
  const Type* ConditionNotMet = nullptr;
  std::string Group;
};

/// One step of the map's flow. Its kind decides in `CheckCondition` whether it runs, and its
/// `Action` ends, as a rule, with `ActionCompleted`.
class FlowAction : public Component {
  ENGINE_TYPE(FlowAction, Component)

 public:
  /// The action, where to go next and the id there.
  using EndEvent = Event<Ref<FlowAction>, const Type*, int>;

  int ActionID = 0;
  std::string Group;
  const Type* ActionWhenCompleted = nullptr;
  int ActionWhenCompletedID = 0;
  const Type* ActionWhenConditionNotMet = nullptr;
  int ActionWhenConditionNotMetID = 0;
  bool IsInserted = false;
  engine::Action<const std::string&> analyticsCallback;
  EndEvent OnActionCompleted, OnConditionNotMet;

  void Configure(int actionID, std::string group, const Type* actionWhenCompleted,
                 int actionWhenCompletedID, const Type* actionWhenConditionNotMet,
                 int actionWhenConditionNotMetID, engine::Action<const std::string&> callback);
  void Evaluate();
  void MarkAsInserted();

  /// The class that a script names, when it is an action kind; none otherwise.
  static const Type* KindNamed(std::string_view name);

 protected:
  virtual void Init() {}
  /// Calls `hasToRun` in its first step.
  virtual Routine CheckCondition(engine::Action<bool> hasToRun) = 0;
  virtual void Action() = 0;

  void ActionCompleted();
  void ConditionNotMet();

 private:
  void Tell(const std::string& text) const;
};

/// Runs a map flow script: its actions in order, neighbours of one group side by side, and after
/// each batch on to the action that its last member names.
class FlowManager : public Component {
  ENGINE_TYPE(FlowManager, Component)

 public:
  Shared<FlowManagerData> flowManagerData;
  std::vector<Ref<FlowAction>> overrideActionsList;
  std::vector<Ref<FlowAction>> mapFlowActionsReference;
  std::vector<Ref<FlowAction>> actionsToProcess;
  int currentActionIndex = 0;
  std::vector<Ref<FlowAction>> actionsBatch;
  bool Initialized = false;
  bool IsRunning = false;
  Event<> OnFlowPreChecks, OnFlowStarted, OnFlowCompleted;

  void Init(engine::Action<const std::string&> analyticsCallback);
  void ExecuteFlow();
  void ResetToInitialState();
  void InsertAction(Ref<SceneObject> actionToInsert, const Type& referenceAction,
                    const std::optional<FlowActionConfiguration>& configuration,
                    bool insertAsCompleted, bool insertAsConditionNotMet);

 private:
  void CheckNextActions();
  void OnActionEnded(Ref<FlowAction> action, const Type* target, int targetId);
  void CompleteFlow();
  Ref<FlowAction> FindInProcess(const Type& kind, std::optional<int> id) const;
  int NewActionId() const;
};

}  // namespace quillmoor
