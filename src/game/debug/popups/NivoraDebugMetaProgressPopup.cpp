/*
 * Shows the quests of the current chapter as switches grouped by arc, and writes them into the
 * save when applied. Quest rows and arc rows talk through static events: a switched quest
 * announces itself, rows tied to it by prerequisites follow, and its arc passes the change on to
 * arcs tied to it by unlock requirements. The switches stay on screen until Apply(), which stores
 * them, relinks the quest system, saves, closes the window and loads the village scene, in that
 * order. The popup also holds the camera locked while it is open.
 */
#include "game/debug/popups/NivoraDebugMetaProgressPopup.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "game/debug/meta/QuestDebugController.h"
#include "game/debug/popups/NivoraDebugToggle.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/ArcData.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/CollectibleQuestData.h"
#include "game/meta/quests/relink/QuestSystemRelinkResolver.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/camera/IMetaCameraController.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/meta/world/chapters/ChapterManager.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/meta/world/story/MetaSystemController.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraDebugMetaQuestWidget) {
  ENGINE_FIELDS(textComponent, checkmarkObject, questToggle);
  ENGINE_METHODS(OnTogglePressed);
}
ENGINE_DESCRIBE(NivoraDebugMetaArcWidget) {
  ENGINE_FIELDS(textComponent, checkmarkObject, scrollRectContentTransform, questWidgetPrefab);
}
ENGINE_DESCRIBE(NivoraDebugMetaProgressPopup) {
  ENGINE_FIELDS(scrollRectContentTransform, arcWidgetPrefab, _previousRoomsToggle);
  ENGINE_METHODS(OnApplyPressed, OnBackPressed);
}

namespace {

// Progress for a collectible quest that is switched off while its arc has another quest on: above
// zero, yet short of the 1.0 that marks a finished quest.
constexpr float kCollectibleStarted = 0.1f;

// Compares by uid and not by address, so two separate objects for the same node match. A null on
// either side never matches, not even another null.
bool SameNode(const MetaGameDataContainer* a, const MetaGameDataContainer* b) {
  return a && b && a->uid() == b->uid();
}

// True when `other` is a direct prerequisite of `quest`. Longer chains are followed by the events,
// one link at a time.
bool Requires(const QuestData& quest, const QuestData& other) {
  return std::ranges::any_of(quest.prerequesiteQuests, [&](const auto& prerequisite) {
    return SameNode(prerequisite.get(), &other);
  });
}

template <class Row>
Ref<Row> MakeRow(Ref<SceneObject> prefab, Ref<Transform> parent) {
  const Ref<SceneObject> made = Instantiate(prefab, parent, false);
  made->transform->SetLocalScale(kOne);
  made->SetActive(true);
  return made->GetComponent<Row>();
}

Ref<MetaGameController> Controller() { return MetaGameController::Find(); }

Ref<IMetaCameraController> Camera() { return MetaCamera::Get(); }

}  // namespace

// The events are static, so a row hears quests of every arc on show, and prerequisites that cross
// arcs are followed too.
void NivoraDebugMetaQuestWidget::OnEnable() {
  OnQuestHasBeenMarkedComplete.Add(this, &NivoraDebugMetaQuestWidget::OnMarkedComplete);
  OnQuestHasBeenMarkedIncomplete.Add(this, &NivoraDebugMetaQuestWidget::OnMarkedIncomplete);
}

void NivoraDebugMetaQuestWidget::OnDisable() {
  OnQuestHasBeenMarkedComplete.Remove(this, &NivoraDebugMetaQuestWidget::OnMarkedComplete);
  OnQuestHasBeenMarkedIncomplete.Remove(this, &NivoraDebugMetaQuestWidget::OnMarkedIncomplete);
}

void NivoraDebugMetaQuestWidget::Initialize(Shared<QuestData> quest) {
  _questData = std::move(quest);
  if (textComponent) textComponent->SetText(_questData->summaryTitle);
  if (questToggle) questToggle->SetIsOnWithoutNotify(_questData->IsComplete(false));
}

bool NivoraDebugMetaQuestWidget::questActive() const { return questToggle && questToggle->IsOn(); }

void NivoraDebugMetaQuestWidget::SetQuestActive(bool active) {
  // The switch changes before the event goes out, because the handlers test questActive() to
  // decide whether to act. If A and B need each other, switching A on switches B on, and B's event
  // then finds A already on and stops.
  if (questToggle) questToggle->SetIsOnWithoutNotify(active);
  active ? OnQuestHasBeenMarkedComplete(_questData) : OnQuestHasBeenMarkedIncomplete(_questData);
}

void NivoraDebugMetaQuestWidget::OnTogglePressed(bool isOn) { SetQuestActive(isOn); }

// A row that already shows the state is left alone: content whose quests need each other would
// otherwise switch them back and forth for ever.
void NivoraDebugMetaQuestWidget::OnMarkedComplete(Shared<QuestData> quest) {
  // Passes completion down to prerequisites: if C needs B and B needs A, switching C on switches B
  // on, and B's own event switches A on.
  if (quest && _questData && !questActive() && Requires(*quest, *_questData)) SetQuestActive(true);
}

void NivoraDebugMetaQuestWidget::OnMarkedIncomplete(Shared<QuestData> quest) {
  // The arguments are swapped here, as loss travels the other way: with the same chain, switching
  // A off switches B off, and then C.
  if (quest && _questData && questActive() && Requires(*_questData, *quest)) SetQuestActive(false);
}

// Sorts in passes. For C needing B, B needing A, the input C, B, A gives A in the first pass, B in
// the second and C in the third, since a pass looks only at quests sorted before it began.
std::vector<Shared<QuestData>> NivoraDebugMetaArcWidget::SortQuestDataByPrerequisites(
    const std::vector<Shared<QuestData>>& quests) {
  std::vector<Shared<QuestData>> remaining = quests;
  std::vector<Shared<QuestData>> sorted;
  const auto inArc = [&](const Shared<QuestData>& quest) {
    return std::ranges::any_of(quests,
                               [&](const auto& own) { return SameNode(own.get(), quest.get()); });
  };
  const auto isSorted = [&](const Shared<QuestData>& quest) {
    return std::ranges::any_of(sorted,
                               [&](const auto& done) { return SameNode(done.get(), quest.get()); });
  };
  while (!remaining.empty()) {
    std::vector<Shared<QuestData>> ready;
    for (const Shared<QuestData>& quest : remaining) {
      const bool isReady = std::ranges::all_of(quest->prerequesiteQuests, [&](const auto& before) {
        // A prerequisite outside this arc, or a null one, does not hold a quest back; it would
        // never enter the sorted list, and the quest would wait in vain.
        return !inArc(before) || isSorted(before);
      });
      if (isReady) ready.push_back(quest);
    }
    // No ready quest means that the rest are in a cycle or wait on one. Appending them as they
    // stand keeps their rows and ends the loop.
    if (ready.empty()) {
      sorted.insert(sorted.end(), remaining.begin(), remaining.end());
      break;
    }
    for (const Shared<QuestData>& quest : ready) {
      sorted.push_back(quest);
      std::erase(remaining, quest);
    }
  }
  return sorted;
}

void NivoraDebugMetaArcWidget::OnEnable() {
  NivoraDebugMetaQuestWidget::OnQuestHasBeenMarkedComplete.Add(
      this, &NivoraDebugMetaArcWidget::OnQuestMarkedComplete);
  NivoraDebugMetaQuestWidget::OnQuestHasBeenMarkedIncomplete.Add(
      this, &NivoraDebugMetaArcWidget::OnQuestMarkedIncomplete);
  OnArcHasGainedProgress.Add(this, &NivoraDebugMetaArcWidget::OnArcGainedProgress);
  OnArcHasLostProgress.Add(this, &NivoraDebugMetaArcWidget::OnArcLostProgress);
}

void NivoraDebugMetaArcWidget::OnDisable() {
  RemoveAll(this, NivoraDebugMetaQuestWidget::OnQuestHasBeenMarkedComplete,
            NivoraDebugMetaQuestWidget::OnQuestHasBeenMarkedIncomplete, OnArcHasGainedProgress,
            OnArcHasLostProgress);
}

void NivoraDebugMetaArcWidget::Initialize(Shared<ArcData> arc) {
  _arcData = std::move(arc);
  if (textComponent) textComponent->SetText(_arcData->displayName);
  for (const Shared<QuestData>& quest : SortQuestDataByPrerequisites(_arcData->quests)) {
    if (!quest) continue;
    const auto row =
        MakeRow<NivoraDebugMetaQuestWidget>(questWidgetPrefab, scrollRectContentTransform);
    row->Initialize(quest);
    _questWidgets.push_back(row);
  }
}

std::vector<Shared<QuestData>> NivoraDebugMetaArcWidget::GetAllQuestsInArc() const {
  return _arcData ? _arcData->quests : std::vector<Shared<QuestData>>();
}

std::vector<Shared<QuestData>> NivoraDebugMetaArcWidget::GetActiveQuestsInArc() const {
  std::vector<Shared<QuestData>> active;
  for (const auto& row : _questWidgets) {
    if (row && row->questActive()) active.push_back(row->Quest());
  }
  return active;
}

bool NivoraDebugMetaArcWidget::HoldsQuest(const QuestData& quest) const {
  return _arcData && std::ranges::any_of(_arcData->quests, [&](const auto& own) {
           return SameNode(own.get(), &quest);
         });
}

// Each arc row hears every quest event, but only a row whose arc holds the quest turns it into an
// arc event.
void NivoraDebugMetaArcWidget::OnQuestMarkedComplete(Shared<QuestData> quest) {
  if (quest && HoldsQuest(*quest)) OnArcHasGainedProgress(_arcData);
}

void NivoraDebugMetaArcWidget::OnQuestMarkedIncomplete(Shared<QuestData> quest) {
  if (quest && HoldsQuest(*quest)) OnArcHasLostProgress(_arcData);
}

// If arc 2 requires arc 1, one quest switched on in arc 2 switches on all of arc 1. Those switches
// raise their own events, so arcs that arc 1 requires follow in turn.
void NivoraDebugMetaArcWidget::OnArcGainedProgress(Shared<ArcData> arc) {
  if (!arc || !_arcData) return;
  const bool needsMe = std::ranges::any_of(arc->requiredItemsToUnlock, [&](const auto& item) {
    return SameNode(item.get(), _arcData.get());
  });
  if (!needsMe) return;
  for (const auto& row : std::vector(_questWidgets)) {
    // Tested as each row is reached, since switching an earlier row can already have switched this
    // one through its quest event.
    if (row && !row->questActive()) row->SetQuestActive(true);
  }
}

// The reverse of a gain: one quest switched off in arc 1 clears every row of arc 2, which requires
// it.
void NivoraDebugMetaArcWidget::OnArcLostProgress(Shared<ArcData> arc) {
  if (!arc || !_arcData) return;
  const bool iNeedIt = std::ranges::any_of(_arcData->requiredItemsToUnlock, [&](const auto& item) {
    return SameNode(item.get(), arc.get());
  });
  if (!iNeedIt) return;
  for (const auto& row : std::vector(_questWidgets)) {
    if (row && row->questActive()) row->SetQuestActive(false);
  }
}

void NivoraDebugMetaProgressPopup::Start() {
  Base::Start();
  Initialize();
}

void NivoraDebugMetaProgressPopup::Initialize() {
  if (!scrollRectContentTransform || !arcWidgetPrefab) return;
  const auto chapterManager = ChapterManager::Find();
  if (chapterManager) _questDebugController = MakeShared<QuestDebugController>(Controller());
  _memoryCard = Service::Get<MemoryCard>();
  if (const auto camera = Camera()) {
    // Read before the lock, so that OnBackPressed() unlocks the camera only if its input was on
    // when the window opened.
    _locationCameraInputPreviouslyEnabled = camera->isInputEnabled();
    camera->LockCamera(true);
  }
  if (chapterManager && chapterManager->chapterData) {
    _activeRomDisplayName = chapterManager->chapterData->displayName;
    BuildArcList(chapterManager->chapterData);
  }
}

void NivoraDebugMetaProgressPopup::BuildArcList(Shared<ChapterData> chapter) {
  if (!chapter) return;
  for (const Shared<ArcData>& arc : chapter->arcs) {
    if (!arc) continue;
    const auto row = MakeRow<NivoraDebugMetaArcWidget>(arcWidgetPrefab, scrollRectContentTransform);
    row->Initialize(arc);
    _arcWidgets.push_back(row);
  }
  // Remembered for RelinkElements(), which relinks the chapters that were given rows.
  _chapterDatasUpdated.push_back(chapter);
}

void NivoraDebugMetaProgressPopup::OnApplyPressed() { Apply(); }

// Follows the controller's chapter order and stops at the chapter in progress, recognised by its
// display name. Entries without a valid key or that load as null are passed over.
Task<> NivoraDebugMetaProgressPopup::AddPreviousRoomsToArcList() {
  const auto controller = Controller();
  if (!controller) co_return;
  for (const Shared<ChapterListItem>& item : controller->chapters()) {
    if (!item || !item->chapterDataRef.IsKeyValid()) continue;
    const Shared<ChapterData> chapter =
        co_await Assets::Load<ChapterData>(item->chapterDataRef.address);
    if (!chapter) continue;
    if (chapter->displayName == _activeRomDisplayName) break;
    BuildArcList(chapter);
  }
}

Task<> NivoraDebugMetaProgressPopup::Apply() {
  // Awaited first, so the loop below also covers the rows of the earlier chapters.
  if (_previousRoomsToggle && _previousRoomsToggle->isOn()) co_await AddPreviousRoomsToArcList();
  if (_memoryCard) {
    const auto save = _memoryCard->metaGame;
    for (const Ref<NivoraDebugMetaArcWidget>& arc : _arcWidgets) {
      const std::vector<Shared<QuestData>> active = arc->GetActiveQuestsInArc();
      const auto isOn = [&](const Shared<QuestData>& quest) {
        return std::ranges::any_of(active,
                                   [&](const auto& on) { return SameNode(on.get(), quest.get()); });
      };
      for (const Shared<QuestData>& quest : arc->GetAllQuestsInArc()) {
        if (!quest) continue;
        // With one quest on and two off, one of those collectible, the first gets 1.0, the
        // collectible 0.1, and the other loses its entry. With no quest on in the arc, the
        // collectible loses its entry as well.
        if (isOn(quest)) {
          save->SetQuestProgress(quest->uid(), 1.0f);
          save->SetLastCompletedQuest(quest->uid());
        } else if (std::dynamic_pointer_cast<CollectibleQuestData>(quest) && !active.empty()) {
          save->SetQuestProgress(quest->uid(), kCollectibleStarted);
        } else {
          save->RemoveQuestProgress(quest->uid());
        }
      }
    }
  }
  co_await RelinkElements();
  // Saved after the relink, so that anything it changes in the memory card is stored along with
  // the switches.
  if (_memoryCard) _memoryCard->SaveGame(true);
  OnBackPressed();
  Ref<LoadingScreen> loading = LoadingScreen::GetActiveLoadingScreen();
  // A loading screen already showing is reused, and a new one is pushed only when there is none.
  if (!loading) loading = LoadingScreen::PushLoadingScreen();
  if (loading) loading->LoadScene(QuillmoorConstants::METAGAME_SCENE, false);
}

// Both blackboards are reset and saved before the relink, and this happens even when there is no
// quest manager to relink with.
Task<> NivoraDebugMetaProgressPopup::RelinkElements() {
  const Ref<MetaSystemController> systems = MetaSystemController::Find();
  for (const auto source :
       {MetaSystemControllerSource::Chapter, MetaSystemControllerSource::Location}) {
    const auto manager = systems ? systems->GetManager(source) : nullptr;
    const auto blackboard = manager ? manager->GetBlackboard() : nullptr;
    if (!blackboard) continue;
    blackboard->Reset();
    blackboard->Save();
  }
  const auto controller = Controller();
  if (!controller || !controller->questManager) co_return;
  const auto resolver =
      MakeShared<QuestSystemRelinkResolver>(controller->questManager, controller, _memoryCard);
  co_await resolver->ImplementRelink(_chapterDatasUpdated, false);
}

void NivoraDebugMetaProgressPopup::OnBackPressed() {
  if (const auto camera = Camera(); camera && _locationCameraInputPreviouslyEnabled) {
    camera->LockCamera(false);
  }
  WindowManager::Instance()->Back(false, NavigationActionPriority::ExecuteWhenReady);
}

}  // namespace quillmoor
