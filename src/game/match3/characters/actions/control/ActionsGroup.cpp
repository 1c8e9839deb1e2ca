/*
 * Plays child actions one after another inside a single scripted action, and reads, writes and
 * names the nested records behind them. InitData turns the records into child actions on their own
 * scene objects. OnEnter steps to the first child; a child's finish comes back through
 * OnChildFinished, which exits it and steps on. When the list runs out, the group starts over or
 * raises its own finish. These steps share currentActionIndex, where -1 means that no child is
 * current.
 */
#include "game/match3/characters/actions/control/ActionsGroup.h"

#include "engine/reflect/Describe.h"
#include "game/match3/characters/ActionKinds.h"
#include "game/startup/utils/KelvaneUtils.h"

namespace quillmoor {
ENGINE_DESCRIBE(ActionsGroupData) { ENGINE_FIELDS(loop); }
ENGINE_DESCRIBE(ActionsGroup) {}

void ActionsGroupData::SetAnimator(Ref<Animator> animator) {
  AbstractActionData::SetAnimator(animator);
  for (const auto& child : actionsDatas) child->SetAnimator(animator);
}

void ActionsGroupData::ShowingInEditor() {
  AbstractActionData::ShowingInEditor();
  for (const auto& child : actionsDatas) child->ShowingInEditor();
}

std::string ActionsGroupData::GetName() const {
  std::string name;
  for (const auto& child : actionsDatas) {
    const std::string childName = child->GetName();
    // The name is cut at its first '+', so children named "Jump+Idle" and "Wait" give "JumpWait";
    // a name without '+' is kept whole, since substr accepts npos as a length.
    name += childName.substr(0, childName.find('+'));
  }
  return name;
}

const StoredSettings<ActionsGroupData> ActionsGroupData::kSettings{{"loop", &Self::loop, false}};

Json ActionsGroupData::Serialize() const {
  Json children = Json::Array();
  for (const auto& child : actionsDatas)
    children.Push(Json::Object({{child->GetType().Name(), child->Serialize()}}));
  return Base::Serialize().Set("actionsDatas", std::move(children));
}

// Replaces the child list. A missing or non-array "actionsDatas" leaves it empty, while an unknown
// class name throws.
void ActionsGroupData::Deserialize(const Json& jsonData) {
  Base::Deserialize(jsonData);
  actionsDatas.clear();
  const Json* children = jsonData.Find("actionsDatas");
  if (!children || !children->IsArray()) return;
  for (const Json& entry : children->Items()) {
    if (!entry.IsObject()) continue;
    for (const auto& [recordClass, value] : entry.Members()) {
      const Shared<AbstractActionData> child = ActionKinds::NewRecordOfClass(recordClass);
      if (!child)
        throw std::runtime_error(fmt::format("There is no action record {}", recordClass));
      child->Deserialize(value);
      // Flags are set before needAnimator is read, because InitFlags can change it.
      child->InitFlags();
      if (child->needAnimator) child->SetAnimator(animtorController);
      actionsDatas.push_back(child);
    }
  }
}

Ref<AbstractAction> ActionsGroup::CurrentAction() const {
  return ActionSequence::At(actions, currentActionIndex);
}

void ActionsGroup::InitGroupData() {
  const auto source = editorData ? editorData.As<ActionsGroupData>() : nullptr;
  const auto copy = MakeShared<ActionsGroupData>();
  if (source) {
    CopyFields(*source, *copy);
    // ENGINE_FIELDS lists just loop, so the child list is assigned by hand; its shared pointers
    // still lead to the source's records.
    copy->actionsDatas = source->actionsDatas;
  }
  data = copy;
}

std::string ActionsGroup::GetName() const {
  std::string name = AbstractAction::GetName();
  for (const auto& child : actions) {
    if (child) name += "+" + child->GetName();
  }
  return name;
}

void ActionsGroup::InitData() {
  InitGroupData();
  for (const auto& child : actions) {
    if (child) Destroy(child->sceneObject);
  }
  actions.clear();
  const auto source = editorData ? editorData.As<ActionsGroupData>() : nullptr;
  if (!source) return;
  for (const auto& record : source->actionsDatas) {
    const std::string kind = ActionKinds::KindOf(*record);
    const auto holder = SceneObject::Create(kind);
    const auto child = ActionKinds::AddAction(holder, kind);
    // A kind that yields no action is dropped with its holder, so positions in actions may differ
    // from those in actionsDatas.
    if (!child) {
      Destroy(holder);
      continue;
    }
    child->Deserialize(record->Serialize());
    holder->transform->SetParent(transform, false);
    actions.push_back(child);
    if (const auto group = child.As<ActionsGroup>()) {
      group->InitGroupData();
    } else {
      child->InitData();
    }
  }
}

void ActionsGroup::InitComponent() {
  AbstractAction::InitComponent();
  for (const auto& child : actions) {
    if (child) child->InitComponent();
  }
}

void ActionsGroup::DestroyComponent() {
  // Walks a copy, which stays valid if a child's teardown changes actions.
  for (const auto& child : std::vector(actions)) {
    if (child) child->DestroyComponent();
  }
  if (const auto current = CurrentAction()) Detach(current);
  AbstractAction::DestroyComponent();
}

void ActionsGroup::OnEnter() {
  NextActionInActionGroup();
  AbstractAction::OnEnter();
}

// With two children and loop set, index 1 steps to 2, the pass is counted and the index returns to
// 0; without loop it becomes -1 and the group finishes.
void ActionsGroup::NextActionInActionGroup() {
  if (!_pass.Allows(actions.size())) {
    // A refused step is tried again a frame later; by then the group may be gone or shut down,
    // hence both checks.
    const Ref<ActionsGroup> self = this;
    KelvaneUtils::DoAfterFrames(1, [self] {
      if (self && self->IsInitiated()) self->NextActionInActionGroup();
    });
    return;
  }
  if (++currentActionIndex >= static_cast<int>(actions.size())) {
    ++executedLoops;
    currentActionIndex = -1;
    if (!Data().loop || actions.empty()) {
      RaiseOnFinishAction();
      return;
    }
    currentActionIndex = 0;
  }
  const auto child = CurrentAction();
  if (!child) return;
  currentActionName = child->GetName();
  // A key skip goes through OnChildFinished, so the child is exited and may be removed; the loop
  // skip below just moves on.
  if (ActionSequence::SkipsOnKey(*child)) {
    OnChildFinished();
    return;
  }
  if (ActionSequence::SkipsOnLoops(*child, executedLoops)) {
    NextActionInActionGroup();
    return;
  }
  StartRoutine(ActionSequence::EnterWhenFree(child, Bind(this, [this] { EnterChild(); })));
}

void ActionsGroup::EnterChild() {
  const auto child = CurrentAction();
  if (!child) return;
  // Subscribed before entry, so a child that finishes inside its own OnEnter is still heard.
  child->OnFinishAction.Add(this, &ActionsGroup::OnChildFinished);
  child->OnEnter();
}

void ActionsGroup::Detach(Ref<AbstractAction> child) {
  child->OnFinishAction.Remove(this, &ActionsGroup::OnChildFinished);
}

void ActionsGroup::OnChildFinished() {
  if (const auto child = CurrentAction()) {
    child->OnExit();
    Detach(child);
    ActionSequence::RemoveIfDestroyedAfterExecute(actions, currentActionIndex);
  }
  NextActionInActionGroup();
}

void ActionsGroup::OnUpdate() {
  if (const auto child = CurrentAction(); child && child->CanExecute()) child->OnUpdate();
}

// While a child is current the finish is handed to it, and its event can then move the group one
// step on; the group's own finish is raised once no child is current.
void ActionsGroup::RaiseOnFinishAction() {
  if (const auto child = CurrentAction()) {
    child->RaiseOnFinishAction();
    return;
  }
  AbstractAction::OnEnter();  // Marks it executing, so that the finish counts.
  AbstractAction::RaiseOnFinishAction();
}

void ActionsGroup::ForcedStateExit() {
  AbstractAction::ForcedStateExit();
  if (const auto child = CurrentAction()) {
    child->ForcedStateExit();
    child->OnExit();
    Detach(child);
  }
  // Stepping increments the index first, so -1 makes the next entry begin at child 0.
  currentActionIndex = -1;
}

void ActionsGroup::ForcedStateEnter() {
  AbstractAction::ForcedStateEnter();
  if (const auto child = CurrentAction()) child->ForcedStateEnter();
}

void ActionsGroup::ChangeState(const std::string& stateName) {
  ActionSequence::ChangeState(
      actions, currentActionIndex, stateName,
      [this](Ref<AbstractAction> current) {
        current->OnExit();
        Detach(current);
        // Already detached here, so a finish raised by the forced exit cannot advance the group.
        current->ForcedStateExit();
      },
      [this] { NextActionInActionGroup(); });
}

}  // namespace quillmoor
