/*
 * Holds what quests have in common: their data, their marker and a state machine with one state
 * object for each status. `Initialize` must run before the rest is used, since it stores the data,
 * builds the states and enters `Intro`. State changes come back through `OnStateChanged`, which
 * turns the state object into a status for `StatusChanged`. Completion and registration are handed
 * on to the quest manager.
 */
#include "game/meta/quests/states/Quest.h"

#include "engine/reflect/Describe.h"
#include "game/meta/poi/IPoiBubble.h"
#include "game/meta/poi/PoiType.h"
#include "game/meta/poi/bubbles/PoiBubbleConfigurator.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/states/QuestStates.h"
#include "game/meta/world/camera/IMetaCameraController.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

ENGINE_DESCRIBE(Quest) {}

Quest::Quest() : _memoryCard(Service::Get<MemoryCard>()) {}
Quest::~Quest() = default;

void Quest::Initialize(Shared<QuestData> newData, Shared<IPoiBubble> newMarker,
                       Ref<QuestManager> newQuestManager) {
  data = std::move(newData);
  marker = std::move(newMarker);
  _questManager = newQuestManager;
  // The order matters: the states must exist before `Intro` is looked up, and the handler must be
  // attached before `SetState` so that the first change is reported as well.
  SetupQuestStatesDictionary();
  _stateMachine = MakeShared<StateMachine>();
  _stateMachine->StateChanged.Add(this, &Quest::OnStateChanged);
  _stateMachine->SetState(GetStateForStatus(QuestStatus::Intro));
  SetupMarkerWithConfigurator(GetConfigurator());
}

void Quest::SetupQuestStatesDictionary() {
  // The states get a `Ref` because the quest already owns them. An owning handle back to the quest
  // would keep both alive.
  const Ref<Quest> self = this;
  _questStates = {
      {QuestStatus::Intro, MakeShared<IntroQuestState>(self)},
      {QuestStatus::EditMode, MakeShared<EditModeQuestState>(self)},
      {QuestStatus::EnoughStars, MakeShared<EnoughStarsQuestState>(self)},
      {QuestStatus::NotEnoughStars, MakeShared<NotEnoughStarsQuestState>(self)},
      {QuestStatus::Complete, MakeShared<CompleteQuestState>(self)},
      {QuestStatus::Cancel, MakeShared<ResetQuestState>(self)},
  };
}

Task<> Quest::SetupMarkerWithConfigurator(Shared<PoiBubbleConfigurator> configurator) {
  if (!marker) co_return;
  // A copy of its own keeps the bubble alive during the wait, even if `Destroy` clears `marker`
  // meanwhile.
  const Shared<IPoiBubble> bubble = marker;
  (void)co_await bubble->SetupWithConfigurator(configurator);
}

Shared<QuestState> Quest::GetStateForStatus(QuestStatus status) const {
  for (const auto& [entryStatus, state] : _questStates) {
    if (entryStatus == status) return state;
  }
  return nullptr;
}

QuestStatus Quest::currentStatus() const {
  const Shared<State> current = _stateMachine ? _stateMachine->GetState() : nullptr;
  for (const auto& [status, state] : _questStates) {
    if (state == current) return status;
  }
  // Also the answer before `Initialize`, when there is no state machine and no states.
  return QuestStatus::Intro;
}

void Quest::OnStateChanged(Shared<State> state) {
  for (const auto& [status, entry] : _questStates) {
    // A state that is not in the table changes the machine without any status being reported.
    if (entry == state) StatusChanged(status);
  }
}

void Quest::SetPoiBubbleActive(bool isActive) {
  if (marker) marker->SetActiveState(isActive);
}

Shared<PoiBubbleConfigurator> Quest::GetConfigurator() const {
  // Works on a copy, so that this quest's title, key and cost are not written into the
  // configurator held by the quest data.
  auto configurator = data->poiBubbleConfigurator
                          ? MakeShared<PoiBubbleConfigurator>(*data->poiBubbleConfigurator)
                          : MakeShared<PoiBubbleConfigurator>();
  configurator->message = data->summaryTitle;
  configurator->localizationKey = data->uid();
  configurator->cost = data->completeCost;
  return configurator;
}

void Quest::Destroy() {
  if (marker) marker->Release();
  // With the marker cleared, a second `Destroy` or a late `SetPoiBubbleActive` does nothing.
  marker = nullptr;
}

float Quest::GetQuestProgress() const {
  if (!_memoryCard || !_memoryCard->metaGame) return 0;
  const Shared<MetaQuestProgress> entry = _memoryCard->metaGame->GetQuestProgress(GetName());
  // No save and no entry both read as 0, the same as a quest not yet started.
  return entry ? entry->progress : 0;
}

void Quest::FinishCompleteQuest() {
  if (_questManager) _questManager->CompleteQuest(SharedFrom(this));
}

bool Quest::HasCompleteCost() const {
  // Either condition is enough: a type that is not free of charge counts as having a cost even at
  // 0 stars, and a free type does once its cost is above 0.
  return !PoiTypeHelper::IsFreeOfCharge(data->poiType) || GetCompleteCost() > 0;
}

int Quest::GetCompleteCost() const { return data->completeCost; }

std::string Quest::GetName() const { return data ? data->name : std::string(); }

bool Quest::CanQuestBeCompleted() const { return QuestManager::CanQuestBeCompleted(data); }

void Quest::RegisterQuest() {
  if (_questManager) _questManager->RegisterExecutingQuest(SharedFrom(this));
}

void Quest::UnregisterQuest() {
  if (_questManager) _questManager->UnregisterExecutingQuest(SharedFrom(this));
}

// Gives back what a running quest may hold: the camera, the input lock and its place among the
// executing quests. The input and the registration are released even when there is no camera.
void Quest::ClearQuestResources() {
  if (const Ref<IMetaCameraController> camera = MetaCamera::Get()) {
    // The glide to the quest's bubble made that spot the camera's home: give the room its own back.
    camera->ReleaseCameraTarget();
    camera->LockCamera(false);
  }
  UnblockInput();
  if (_questManager) _questManager->UnregisterExecutingQuest(SharedFrom(this));
}

Ref<TopHudController> Quest::TopHud() {
  // The window manager is checked for validity before its instance is used. Without a canvas the
  // result is null, and callers then skip the HUD.
  const bool hasWindows = WindowManager::IsInstanceValid() && WindowManager::Instance()->canvas;
  return hasWindows ? TopHudController::instance() : nullptr;
}

void Quest::BlockInput() {
  // The lock is added whether or not there is a HUD, and `UnblockInput` must remove this same
  // context.
  InputManager::Instance()->AddLockContext(InputManagerLockContext::ScreenElementAnimating);
  if (const auto hud = TopHud()) {
    hud->SetHudElementsInteractable(false, HudElement::All);
  }
}

void Quest::UnblockInput() {
  InputManager::Instance()->RemoveLockContext(InputManagerLockContext::ScreenElementAnimating);
  if (const auto hud = TopHud()) {
    hud->SetHudElementsInteractable(true, HudElement::All);
  }
}

}  // namespace quillmoor
