/*
 * Turns a map flow script into action components and runs them in batches. Init builds the
 * reference list once, and ExecuteFlow copies it into actionsToProcess, which InsertAction may
 * then extend for that run. CheckNextActions starts a batch and listens for its members' end
 * events; OnActionEnded waits until the batch is empty, then follows the target of the member that
 * finished last. Actions may end inside Evaluate, so these two methods can call each other
 * recursively, and the shared index and batch must be up to date before an action starts.
 */
#include "game/map/flow/FlowManager.h"

#include <limits>

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/system/Random.h"

namespace quillmoor {

ENGINE_DESCRIBE(ActionData) {
  ENGINE_FIELDS(actionID, prefabPath, type, group, ActionCompleted, ActionCompletedID,
                ConditionNotMet, ConditionNotMetID);
}
ENGINE_DESCRIBE(FlowManagerData) { ENGINE_FIELDS(ActionData); }
ENGINE_DESCRIBE(FlowAction) {}
// Just the script and the overrides are described here; the action lists, the index and the flags
// are filled in by Init and by the run itself.
ENGINE_DESCRIBE(FlowManager) { ENGINE_FIELDS(flowManagerData, overrideActionsList); }

// --- The action ---

const Type* FlowAction::KindNamed(std::string_view name) {
  // An empty name, an unknown class and a class that is not a FlowAction all give null. As a
  // target, null makes OnActionEnded finish the flow.
  if (name.empty()) return nullptr;
  const Type* type = Type::Find(name);
  return type && type->IsA(FlowAction::StaticType()) ? type : nullptr;
}

void FlowAction::Configure(int actionID, std::string group, const Type* actionWhenCompleted,
                           int actionWhenCompletedID, const Type* actionWhenConditionNotMet,
                           int actionWhenConditionNotMetID,
                           engine::Action<const std::string&> callback) {
  ActionID = actionID;
  Group = std::move(group);
  ActionWhenCompleted = actionWhenCompleted;
  ActionWhenCompletedID = actionWhenCompletedID;
  ActionWhenConditionNotMet = actionWhenConditionNotMet;
  ActionWhenConditionNotMetID = actionWhenConditionNotMetID;
  analyticsCallback = std::move(callback);
}

// The callback is optional: InsertAction clears it on actions it configures, and those just write
// to the log.
void FlowAction::Tell(const std::string& text) const {
  Log::Info(text);
  if (analyticsCallback) analyticsCallback(text);
}

// Kinds call `hasToRun` in the routine's first step, which runs inside `StartRoutine`, so an
// action whose work is immediate has ended by the time this returns.
void FlowAction::Evaluate() {
  // Init comes before the condition because kinds cache there the values that their condition and
  // action read.
  Tell("Evaluating MapAction: " + GetType().Name());
  Init();
  StartRoutine(CheckCondition(Bind(this, [this](bool run) {
    if (!run) return ConditionNotMet();
    Tell("MapAction: " + GetType().Name() + " condition TRUE. Executing action.");
    Action();
  })));
}

void FlowAction::ActionCompleted() {
  Tell("MapAction: " + GetType().Name() + " Action completed.");
  OnActionCompleted(this, ActionWhenCompleted, ActionWhenCompletedID);
}

void FlowAction::ConditionNotMet() {
  Tell("MapAction: " + GetType().Name() + " condition FALSE. Condition not met.");
  OnConditionNotMet(this, ActionWhenConditionNotMet, ActionWhenConditionNotMetID);
}

void FlowAction::MarkAsInserted() {
  sceneObject->SetName("[I] " + GetType().Name());
  IsInserted = true;
}

// --- The manager ---

void FlowManager::Init(engine::Action<const std::string&> analyticsCallback) {
  // A missing script still counts as initialized. The reference list stays empty, so a later
  // ExecuteFlow completes at once.
  if (!flowManagerData) {
    Log::Error("There is no flow manager data configured. Aborting");
    Initialized = true;
    return;
  }
  for (const ActionData& entry : flowManagerData->ActionData) {
    Ref<FlowAction> action;
    // The search does not stop at the first match, so with several overrides of one type the last
    // in the list is used. An override is used as it is, while a template is instantiated.
    for (const Ref<FlowAction>& candidate : overrideActionsList)
      if (candidate && candidate->GetType().Name() == entry.type) {
        Log::Warning("Using override for action: " + candidate->GetType().Name());
        action = candidate;
      }
    if (!action) {
      const Ref<SceneObject> original = Assets::Find<SceneObject>(entry.prefabPath);
      if (!original)
        throw std::runtime_error("The map flow's action template " + entry.prefabPath +
                                 " is missing");
      action = Instantiate(original)->GetComponent<FlowAction>();
    }
    if (!action) continue;
    action->Configure(entry.actionID, entry.group, FlowAction::KindNamed(entry.ActionCompleted),
                      entry.ActionCompletedID, FlowAction::KindNamed(entry.ConditionNotMet),
                      entry.ConditionNotMetID, analyticsCallback);
    action->transform->SetParent(transform);
    mapFlowActionsReference.push_back(action);
  }
  Initialized = true;
}

// Inserted actions belong to one run: they are destroyed here, inactive ones included, before the
// list is copied afresh from the reference list. Configured actions stay, as IsInserted is false
// for them.
void FlowManager::ResetToInitialState() {
  std::vector<Ref<FlowAction>> children = GetComponentsInChildren<FlowAction>(Inactive::Include);
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (*it && (*it)->IsInserted) DestroyImmediate((*it)->sceneObject);
  actionsToProcess.clear();
  currentActionIndex = 0;
  actionsToProcess = mapFlowActionsReference;
}

// The list is reset before OnFlowPreChecks, so actions that its handlers insert are kept for this
// run. IsRunning must be set before CheckNextActions: if all actions end immediately, the flow
// completes inside that call, and setting the flag later would leave it true.
void FlowManager::ExecuteFlow() {
  ResetToInitialState();
  OnFlowPreChecks();
  OnFlowStarted();
  IsRunning = true;
  CheckNextActions();
}

void FlowManager::CompleteFlow() {
  // Cleared before the event, so handlers already see the flow as stopped.
  IsRunning = false;
  OnFlowCompleted();
}

void FlowManager::CheckNextActions() {
  if (currentActionIndex >= int(actionsToProcess.size())) return CompleteFlow();
  actionsBatch.clear();
  const Ref<FlowAction> first = actionsToProcess[currentActionIndex];
  actionsBatch.push_back(first);
  // A batch is a stretch of neighbours with the same non-empty group. Groups A, A, B, A give
  // batches of 2, 1 and 1, and actions without a group run alone.
  for (size_t i = currentActionIndex + 1; i < actionsToProcess.size(); ++i) {
    const Ref<FlowAction> next = actionsToProcess[i];
    if (next->Group.empty() || next->Group != first->Group) break;
    actionsBatch.push_back(next);
  }
  // Moved past the batch before anything starts, since a member may end the batch from within
  // Evaluate. From index 2, a batch of 3 leaves 5, which is where the run goes on if a target
  // cannot be found.
  currentActionIndex += int(actionsBatch.size());
  // Iterates over a copy because OnActionEnded erases from actionsBatch, and a nested
  // CheckNextActions refills it, while this loop is still running.
  const std::vector<Ref<FlowAction>> starting = actionsBatch;
  for (const Ref<FlowAction>& action : starting) {
    action->OnActionCompleted.Add(this, &FlowManager::OnActionEnded);
    action->OnConditionNotMet.Add(this, &FlowManager::OnActionEnded);
    action->Evaluate();
  }
}

void FlowManager::OnActionEnded(Ref<FlowAction> action, const Type* target, int targetId) {
  // Unsubscribes at once: a jump back can start the same action again, and CheckNextActions would
  // then add the handlers a second time.
  action->OnActionCompleted.Remove(this, &FlowManager::OnActionEnded);
  action->OnConditionNotMet.Remove(this, &FlowManager::OnActionEnded);
  std::erase(actionsBatch, action);
  // Targets of members that finish earlier are dropped; the last one to finish decides where the
  // flow goes, whether it completed or its condition failed.
  if (!actionsBatch.empty()) return;
  if (!target) return CompleteFlow();
  if (const Ref<FlowAction> found = FindInProcess(*target, targetId)) {
    currentActionIndex = int(std::find(actionsToProcess.begin(), actionsToProcess.end(), found) -
                             actionsToProcess.begin());
    Log::Info("Going in flow to: " + found->GetType().Name());
  } else {
    Log::Error("There is no: " + target->Name() + " in flow. Skipping jump in flow.");
  }
  CheckNextActions();
}

// Matches the exact class, not derived ones. Without an id the first action of that class in run
// order is returned.
Ref<FlowAction> FlowManager::FindInProcess(const Type& kind, std::optional<int> id) const {
  for (const Ref<FlowAction>& action : actionsToProcess)
    if (&action->GetType() == &kind && (!id || action->ActionID == *id)) return action;
  return nullptr;
}

// Draws again until no action in the current run has the id, because jumps find their target by
// class and id.
int FlowManager::NewActionId() const {
  for (;;) {
    const int id = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (std::none_of(actionsToProcess.begin(), actionsToProcess.end(),
                     [id](const Ref<FlowAction>& action) { return action->ActionID == id; }))
      return id;
  }
}

void FlowManager::InsertAction(Ref<SceneObject> actionToInsert, const Type& referenceAction,
                               const std::optional<FlowActionConfiguration>& configuration,
                               bool insertAsCompleted, bool insertAsConditionNotMet) {
  const Ref<FlowAction> reference = FindInProcess(referenceAction, std::nullopt);
  if (!reference) {
    Log::Warning("There is no: " + referenceAction.Name() + " in flow. Skipping insert action.");
    return;
  }
  const auto index = std::find(actionsToProcess.begin(), actionsToProcess.end(), reference) -
                     actionsToProcess.begin();
  const Ref<FlowAction> inserted = Instantiate(actionToInsert)->GetComponent<FlowAction>();
  if (!inserted) return;
  inserted->MarkAsInserted();
  // Without a configuration the new action keeps the id, group and targets it was instantiated
  // with.
  if (configuration) {
    inserted->ActionID = NewActionId();
    inserted->Group = configuration->Group;
    // Targets are looked up before the new action joins the list, so it cannot find itself. If the
    // class is not in the run, the target it already had stays.
    if (configuration->ActionCompleted)
      if (const auto target = FindInProcess(*configuration->ActionCompleted, std::nullopt)) {
        inserted->ActionWhenCompleted = configuration->ActionCompleted;
        inserted->ActionWhenCompletedID = target->ActionID;
      }
    if (configuration->ConditionNotMet)
      if (const auto target = FindInProcess(*configuration->ConditionNotMet, std::nullopt)) {
        inserted->ActionWhenConditionNotMet = configuration->ConditionNotMet;
        inserted->ActionWhenConditionNotMetID = target->ActionID;
      }
    inserted->analyticsCallback = {};
  }
  // Being a child of the manager is what lets ResetToInitialState find and destroy it later.
  inserted->transform->SetParent(transform);
  inserted->transform->SetSiblingIndex(int(index) + 1);
  // With the reference at index 3 the new action takes index 4, and the one that was there moves
  // to 5.
  actionsToProcess.insert(actionsToProcess.begin() + index + 1, inserted);
  // The end of a batch follows targets rather than list order, so these flags point the
  // reference's own targets at the new action.
  if (insertAsCompleted) {
    reference->ActionWhenCompleted = &inserted->GetType();
    reference->ActionWhenCompletedID = inserted->ActionID;
  }
  if (insertAsConditionNotMet) {
    reference->ActionWhenConditionNotMet = &inserted->GetType();
    reference->ActionWhenConditionNotMetID = inserted->ActionID;
  }
  Log::Info("Inserting action: " + inserted->GetType().Name() +
            " after: " + reference->GetType().Name() +
            (insertAsCompleted ? ". After action is completed." : ". If condition not met."));
}

}  // namespace quillmoor
