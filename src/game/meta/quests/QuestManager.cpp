/*
 * Keeps a chapter's open quests in step with the save and turns them into running quests with
 * markers. SetupChapter restores open quests from saved records, or starts a new room when it
 * finds none. Completing a quest pays its cost, grants any prize, saves, and queues the quest for
 * the progress meter. When the meter's update arrives in OnProgressionUpdated, the next queued
 * quest is shown; once the queue is empty, followers of completed quests are opened and the
 * chapter may advance. Initialize must come first, since it creates the progression manager that
 * later steps use without a check.
 */
#include "game/meta/quests/QuestManager.h"

#include "engine/reflect/Describe.h"
#include "game/config/abtest/ABTestService.h"
#include "game/debug/crash/ILogReporter.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardService.h"
#include "game/meta/cinematics/CinematicManager.h"
#include "game/meta/poi/IPoiBubble.h"
#include "game/meta/poi/PoiBubbleAutomatic.h"
#include "game/meta/poi/PoiBuilder.h"
#include "game/meta/poi/PoiManager.h"
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/progression/meter/RoomProgressionMeter.h"
#include "game/meta/quests/data/ArcData.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/quests/kinds/CollectibleQuest.h"
#include "game/meta/quests/relink/MetaGameDataValidator.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

ENGINE_DESCRIBE(QuestManager) { type.Field("_cinematicManager", &QuestManager::_cinematicManager); }

namespace {

constexpr char FINISHED_QUEST_BREADCRUMB[] = "Finished Quest: ";

// The memory card keeps ownership; the result is null when there is no card or no such save, so
// callers test it.
save::MetaGameSave* MetaSave(const Shared<MemoryCard>& memoryCard) {
  return memoryCard ? memoryCard->metaGame.get() : nullptr;
}

template <class T>
bool Holds(const std::vector<Shared<T>>& list, const Shared<T>& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// A missing marker comes in two forms, a null pointer and the builder's shared placeholder, and
// both count as none.
bool IsNullBubble(const Shared<IPoiBubble>& marker) {
  const Shared<IPoiBubble> nullBubble = PoiBuilder::NULL_POI_BUBBLE();
  return !marker || marker == nullBubble;
}

// Set-up.

void QuestManager::Initialize(Ref<GameManager> gameManager,
                              Ref<MetaGameController> metagameController,
                              Shared<MemoryCard> memoryCard) {
  _questFactory.Initialize();
  _triggerIdToQuestDict.clear();
  _logReporter = Service::Get<ILogReporter>();
  _gameManager = gameManager;
  _metagameController = metagameController;
  _memoryCard = std::move(memoryCard);
  _progressionManager =
      MakeShared<RoomProgressionManager>(_memoryCard, Service::Get<RewardService>());
  _progressionManager->OnProgressUpdated.Add(this, &QuestManager::OnProgressionUpdated);
  // This handler removes itself after its first event, while the progress handler normally stays
  // until OnDestroy.
  _progressionManager->OnNewRoomUnlocked.Add(this, &QuestManager::OnNewRoomUnlocked);
  if (_cinematicManager) _cinematicManager->Initialize(_progressionManager);
}

void QuestManager::OnDestroy() {
  // The manager may be destroyed without having been initialized.
  if (_progressionManager) {
    _progressionManager->OnProgressUpdated.Remove(this, &QuestManager::OnProgressionUpdated);
    _progressionManager->Dispose();
  }
  Base::OnDestroy();
}

void QuestManager::SetupProgressionManager(Shared<ChapterData> chapterData) {
  if (_progressionManager && chapterData)
    _progressionManager->LoadProgressDataProvider(chapterData);
}

// True for the chapter in progress and for later ones: with index 3 in progress, 2 fails while 3
// and 4 pass. The test against 0 keeps out a chapter with a negative index, even if the one in
// progress has one too.
bool QuestManager::IsActiveChapter() const {
  if (!activeChapterData || !_metagameController) return false;
  const Shared<ChapterList> list = _metagameController->chapterList();
  if (!list) return false;
  const int active = list->GetIndexOfChapter(activeChapterData->uid());
  const int inProgress = list->GetIndexOfChapter(_metagameController->inProgressChapterId);
  return active >= inProgress && active >= 0;
}

void QuestManager::SetupChapter(Shared<ChapterData> chapterData) {
  // Setting the same chapter again does nothing; ClearQuests empties activeChapterData, which
  // makes a fresh set-up possible.
  if (!chapterData || chapterData == activeChapterData) return;
  activeChapterData = chapterData;
  // An earlier chapter becomes the active one but gets no open quests.
  if (!IsActiveChapter()) return;

  save::MetaGameSave* save = MetaSave(_memoryCard);
  if (!save) return;
  RecordsById<MetaQuestProgress>& progress = save->GetAllQuestProgress();
  // Completed quests lose their records, so the last one is put back here. It is then found below,
  // and the update of the lists can open what follows it; with no record at all, the chapter would
  // look new.
  if (const std::string last = save->GetLastCompletedQuestId(); !last.empty()) {
    progress.insert_or_assign(last, MakeShared<MetaQuestProgress>(MetaQuestProgress::COMPLETED));
  }
  std::vector<std::string> remembered;
  for (const auto& [uid, record] : progress) remembered.push_back(uid);

  std::vector<Shared<ArcData>> arcs;
  std::vector<Shared<QuestData>> quests;
  // An arc with several remembered quests is still listed once.
  const auto offer = [&](const Shared<ArcData>& arc, const Shared<QuestData>& quest) {
    if (!Holds(arcs, arc)) arcs.push_back(arc);
    if (!Holds(quests, quest)) quests.push_back(quest);
  };
  for (const Shared<ArcData>& arc : chapterData->arcs) {
    for (const Shared<QuestData>& quest : arc->quests) {
      if (std::find(remembered.begin(), remembered.end(), quest->uid()) != remembered.end()) {
        offer(arc, quest);
      }
    }
  }
  // Counted before the starting quests are added below, so 0 still marks a new room when the last
  // step is chosen.
  const size_t foundCount = quests.size();
  if (foundCount == 0 && chapterData->chapterType == ChapterType::StoryRoom) {
    for (const Shared<ArcData>& arc : chapterData->arcs) {
      // A new room starts from its roots: arcs that wait for nothing and, inside them, quests that
      // wait for nothing.
      if (!arc->GetPrerequiredNodes().empty()) continue;
      for (const Shared<QuestData>& quest : arc->quests) {
        if (quest->GetPrerequiredNodes().empty()) offer(arc, quest);
      }
    }
  }
  _inProgressArcData = arcs;
  _inProgressQuestDatas = quests;
  for (const Shared<QuestData>& quest : quests) {
    // The next set-up finds open quests by their records, so each one needs a record even before
    // it has any progress.
    if (!save->GetQuestProgress(quest->uid())) save->SetQuestProgress(quest->uid(), 0);
  }

  // The last step is kept in a member, so it can run right away or after the pause ends.
  if (foundCount == 0) {
    _completeSetupAfterPauseAction = &QuestManager::PlayNewRoomSetup;
  } else if (!isExecutingRoomIntro) {
    _completeSetupAfterPauseAction = &QuestManager::CompleteChapterSetup;
  }
  if (isQuestInitializationPaused) {
    OnQuestInitializationPauseStatusChange.Add(
        this, &QuestManager::HandleOnQuestInitializationPauseStatusChange);
  } else if (_completeSetupAfterPauseAction) {
    (this->*_completeSetupAfterPauseAction)();
  }
}

void QuestManager::SetQuestInitializationPausedState(bool isPaused) {
  isQuestInitializationPaused = isPaused;
  OnQuestInitializationPauseStatusChange(isPaused);
}

void QuestManager::HandleOnQuestInitializationPauseStatusChange(bool isPaused) {
  // Another pause event leaves the subscription in place; the first event with false drops it, so
  // the set-up runs once.
  if (isPaused) return;
  OnQuestInitializationPauseStatusChange.Remove(
      this, &QuestManager::HandleOnQuestInitializationPauseStatusChange);
  if (_completeSetupAfterPauseAction) (this->*_completeSetupAfterPauseAction)();
}

void QuestManager::PlayNewRoomSetup() {
  isExecutingRoomIntro = true;
  // Subscribed before the award, so an unlock reported inside that call still completes the
  // set-up.
  _progressionManager->OnNewRoomUnlocked.Add(this, &QuestManager::CompleteChapterSetup);
  _progressionManager->AwardNewRoomUnlocked();
}

void QuestManager::CompleteChapterSetup() {
  isExecutingRoomIntro = false;
  _progressionManager->OnNewRoomUnlocked.Remove(this, &QuestManager::CompleteChapterSetup);
  // The lists must be current before quests are built from them, and the save comes last so that
  // it holds the new records.
  UpdateAvailableArcsAndQuestsLists();
  SetupAvailableQuests();
  if (_memoryCard) _memoryCard->SaveGame(true);
}

// This can run in the same unlock as CompleteChapterSetup. No quest is built twice, because
// SetupAvailableQuests skips triggers that are already taken.
void QuestManager::OnNewRoomUnlocked() {
  _progressionManager->OnNewRoomUnlocked.Remove(this, &QuestManager::OnNewRoomUnlocked);
  SetupAvailableQuests();
}

// The frontier.

void QuestManager::UpdateAvailableArcsAndQuestsLists() {
  // New arcs are opened only when no quest is left. The second quest pass then removes quests
  // those arcs brought in that are already complete and moves on to their followers.
  UpdateAvailableQuests();
  if (_inProgressQuestDatas.empty()) {
    UpdateAvailableArcs();
    UpdateAvailableQuests();
  }
}

// Replaces completed nodes with their unlocked children in a single pass. Children go to the end
// of the same list, so the loop reaches them too: from [A], with A and its child B complete and C
// following B, the list becomes [B] and then [C]. The callback must not change nodesGroup, since
// the loop works on it by index.
template <class Node>
void QuestManager::RemoveCompletedNodesAndAddChildren(
    std::vector<Shared<Node>>& nodesGroup,
    const std::function<void(Shared<Node>, Shared<Node>)>& onChildAddCallback) {
  save::MetaGameSave* save = MetaSave(_memoryCard);
  for (int i = 0; i < static_cast<int>(nodesGroup.size()); ++i) {
    const Shared<Node> node = nodesGroup[i];
    if (!node->IsComplete(false)) continue;
    for (const Shared<MetaGameDataGraphNode>& childNode : node->GetChildNodes()) {
      const Shared<Node> child = childNode.template As<Node>();
      if (!child) {
        Log::Error("{} follows {} but is of another kind", childNode ? childNode->uid() : "?",
                   node->uid());
        continue;
      }
      // A child with several parents may already be listed. One that is still locked is left out
      // and gets another chance when another of its parents completes.
      if (Holds(nodesGroup, child) || child->IsLocked(false)) continue;
      nodesGroup.push_back(child);
      if (onChildAddCallback) onChildAddCallback(node, child);
    }
    // Dropped only after the children were considered; a record left behind would make
    // SetupChapter offer this node again.
    if (save) save->RemoveQuestProgress(node->uid());
    nodesGroup.erase(nodesGroup.begin() + i);
    // Erasing moved the next node into this index, so the loop has to look at it again.
    --i;
  }
}

void QuestManager::UpdateAvailableQuests() {
  save::MetaGameSave* save = MetaSave(_memoryCard);
  RemoveCompletedNodesAndAddChildren<QuestData>(
      _inProgressQuestDatas, [save](Shared<QuestData> completed, Shared<QuestData> child) {
        if (!save) return;
        save->RemoveQuestProgress(completed->uid());
        // An existing record is kept, so progress already saved for the child is not set back to
        // 0.
        if (!save->GetQuestProgress(child->uid())) save->SetQuestProgress(child->uid(), 0);
      });
}

void QuestManager::UpdateAvailableArcs() {
  save::MetaGameSave* save = MetaSave(_memoryCard);
  RemoveCompletedNodesAndAddChildren<ArcData>(
      _inProgressArcData, [this, save](Shared<ArcData>, Shared<ArcData> arc) {
        for (const Shared<QuestData>& quest : arc->quests) {
          // Only quests without prerequisites open together with the arc; the others follow when
          // their parents complete.
          if (!quest->prerequesiteQuests.empty() || Holds(_inProgressQuestDatas, quest)) continue;
          _inProgressQuestDatas.push_back(quest);
          if (save && !save->GetQuestProgress(quest->uid()))
            save->SetQuestProgress(quest->uid(), 0);
        }
      });
}

// Compares ids and not pointers, so two data objects with the same id count as the same quest.
bool QuestManager::IsExecuting(const Shared<QuestData>& data) const {
  for (const Shared<Quest>& quest : _executingQuest) {
    if (quest->data && data && quest->data->uid() == data->uid()) return true;
  }
  return false;
}

void QuestManager::SetupAvailableQuests() {
  // Nothing is lost by leaving here, since ChangePauseStatus calls this again when the pause ends.
  if (_paused) return;
  const Shared<ZuraService> zura = Service::Get<ZuraService>();
  std::vector<Shared<Quest>> built;
  // Loops over a copy, because OnQuestUnlocked listeners may change the open list while quests are
  // being built.
  for (const Shared<QuestData>& data : std::vector(_inProgressQuestDatas)) {
    if (data->IsLocked(false) || IsExecuting(data)) continue;
    // A trigger carries one quest at a time. An entry that is present but null was left by a
    // finished quest and counts as free.
    if (const auto found = _triggerIdToQuestDict.find(data->triggerId);
        found != _triggerIdToQuestDict.end() && found->second) {
      continue;
    }
    const Shared<Quest> quest = ConstructQuest(data);
    if (!quest) continue;
    _triggerIdToQuestDict.insert_or_assign(data->triggerId, quest);
    built.push_back(quest);
    if (zura) zura->SendStartQuestEvent(quest);
    OnQuestUnlocked(quest);
  }
  // Waits until the loop is over, so every new quest is registered before one of them finishes.
  FinishQuestsAlreadyDone(built);
  // Asked again because the listeners and finished quests above may have paused the manager.
  if (_paused) return;

  int switchedOn = 0;
  for (const Shared<Quest>& quest : activeQuests()) {
    if (quest->marker && !quest->marker->IsActive()) {
      ++switchedOn;
      quest->SetPoiBubbleActive(true);
    }
  }
  // Quests are open, yet no marker was switched on in this pass and nothing is executing.
  if (switchedOn == 0 && _executingQuest.empty() && !_inProgressQuestDatas.empty()) {
    TestForRelink();
  }
}

void QuestManager::FinishQuestsAlreadyDone(const std::vector<Shared<Quest>>& quests) {
  for (const Shared<Quest>& quest : quests) {
    // The cast gives null for other kinds of quest, which are passed over.
    const auto collectible = quest.As<CollectibleQuest>();
    if (collectible && collectible->activeItem() && !collectible->IsQuestActive()) {
      collectible->FinishCompleteQuest();
    }
  }
}

// Returns null if the quest is already executing or the factory has no class for its type; the
// caller then skips it and leaves its trigger free.
Shared<Quest> QuestManager::ConstructQuest(Shared<QuestData> data) {
  if (IsExecuting(data)) return nullptr;
  const Shared<IPoiBubble> marker = SpawnQuestMarker(data);
  const Shared<Quest> quest = _questFactory.CreateItemFor(data->questType());
  if (!quest) {
    Log::Error("No quest class runs quests of the kind of {}", data->uid());
    return nullptr;
  }
  quest->Initialize(data, marker, this);
  return quest;
}

Shared<IPoiBubble> QuestManager::SpawnQuestMarker(const Shared<QuestData>& data) {
  if (!_metagameController) return nullptr;
  const Ref<PoiManager> poiManager = _metagameController->poiManager;
  // A missing manager only leaves the trigger null; the builder is still asked for a marker.
  const Ref<PoiTrigger> trigger = poiManager ? poiManager->GetTrigger(data->triggerId) : nullptr;
  const Ref<PoiBuilder> builder = _metagameController->poiBuilder;
  return builder ? builder->CreatePoi(data->poiType, trigger) : nullptr;
}

// Builds a new list without the emptied triggers, so callers can destroy quests in a loop while
// the dictionary changes.
std::vector<Shared<Quest>> QuestManager::activeQuests() const {
  std::vector<Shared<Quest>> quests;
  for (const auto& [trigger, quest] : _triggerIdToQuestDict) {
    if (quest) quests.push_back(quest);
  }
  return quests;
}

void QuestManager::RegisterExecutingQuest(Shared<Quest> quest) {
  if (!Holds(_executingQuest, quest)) _executingQuest.push_back(quest);
}

void QuestManager::UnregisterExecutingQuest(Shared<Quest> quest) {
  // Removed before the event, so listeners that check the executing quests no longer find it.
  std::erase(_executingQuest, quest);
  OnQuestExecutionComplete(quest);
}

bool QuestManager::CanQuestBeCompleted(const Shared<QuestData>& data) {
  const Shared<InventoryService> inventory = Service::Get<InventoryService>();
  // Having exactly the cost is enough: 3 stars pay for a cost of 3. Nothing is spent here;
  // UpdatePlayerData does that.
  return data && inventory && inventory->stars() >= data->completeCost;
}

// Completion.

void QuestManager::CompleteQuest(Shared<Quest> quest) { CompleteQuestAsync(std::move(quest)); }

// The quest is taken by value, so the coroutine keeps it alive across the wait below. Input is
// locked first, before anything can suspend.
Task<> QuestManager::CompleteQuestAsync(Shared<Quest> quest) {
  InputManager::Instance()->AddLockContext(InputManagerLockContext::QuestProgression);
  _relinkedChapter = nullptr;
  const Shared<QuestData> data = quest->data;
  if (const auto zura = Service::Get<ZuraService>()) {
    // An item named in the data wins over the trigger id. The trigger id is sent in lower case, so
    // "Old_Lamp" goes out as "old_lamp".
    if (!data->zuraDecoItemGrantedOnQuestComplete.empty()) {
      zura->SendMetaWorldModifiedFromQuest(quest, data->zuraDecoItemGrantedOnQuestComplete);
    } else if (data->HasAttribute(QuestData::QuestAttribute::AnimatedObject)) {
      std::string item = data->triggerId;
      std::transform(item.begin(), item.end(), item.begin(), ::tolower);
      zura->SendMetaWorldModifiedFromQuest(quest, item);
    }
  }
  if (_logReporter) _logReporter->SendBreadCrumb(FINISHED_QUEST_BREADCRUMB + data->name);
  if (save::MetaGameSave* save = MetaSave(_memoryCard)) {
    // Marked before UpdatePlayerData, whose save then includes the completion.
    save->SetQuestProgress(data->uid(), MetaQuestProgress::COMPLETED);
  }
  co_await UpdatePlayerData(quest);
  CleanupTriggerAndDestroyQuest(quest);
  _completedQuests.push_back(quest);
  // Only the first quest in the queue starts the meter. If B completes while A is being shown, the
  // size is 2 and B waits; OnProgressionUpdated removes A and then starts B.
  if (_completedQuests.size() == 1) UpdateProgress(quest);
}

Task<> QuestManager::UpdatePlayerData(Shared<Quest> quest) {
  const int cost = quest->GetCompleteCost();
  const Shared<ZuraService> zura = Service::Get<ZuraService>();
  // A free quest neither pays nor reports spent stars, but its cost of 0 still goes through the
  // progress steps below.
  if (cost > 0) {
    if (const auto inventory = Service::Get<InventoryService>()) inventory->PayWithStars(cost);
    if (zura) zura->SendUseStarsEvent(cost, quest);
  }
  if (_metagameController) {
    _metagameController->UpdateChapterAndLocation();
    _metagameController->SaveBlackboardEvents();
  }
  // A collection that has only opened is not the quest's completion: the next chapter set-up
  // would take it for complete with items still missing.
  const auto collectible = quest.As<CollectibleQuest>();
  if (!collectible || !collectible->IsQuestActive()) {
    if (save::MetaGameSave* save = MetaSave(_memoryCard))
      save->SetLastCompletedQuest(quest->data->uid());
  }
  _progressionManager->UpdateMetaRoomProgressDataStars(cost);
  // Asked after the stars were added, so the quest that reaches a prize also receives it.
  const Shared<RoomReward> prize = _progressionManager->GetNextRoomPrize();
  if (_progressionManager->ShouldGrantRoomPrize(prize)) {
    _progressionManager->GrantRoomPrize();
    if (const auto tests = Service::Get<ABTestService>()) tests->PerformOverrides(prize);
    const auto hud = Quest::TopHud();
    // The counters stay frozen across the wait for the reward and are released whether or not it
    // was granted.
    if (hud) hud->FreezeCounters();
    const Shared<RewardService> rewards = Service::Get<RewardService>();
    // Without a reward service nothing is awaited and the prize is recorded as failed.
    const bool granted = rewards && co_await rewards->ConsumeReward(prize->RewardToGrant, true);
    _progressionManager->rewardStatus =
        granted ? RewardStatus::ProcessedAndSucceeded : RewardStatus::ProcessedAndFailed;
    if (_cinematicManager) _cinematicManager->ChangeHideableObjectStatus(false);
    if (hud) hud->UnfreezeCounters();
  }
  OnQuestValuesSaved(quest);
  // Saved last, so the payment, the star progress and the outcome of the prize are stored
  // together.
  if (_gameManager) _gameManager->SaveGame(false);
}

// The entry is emptied only if it still holds this quest, so a newer quest on the same trigger
// stays registered.
void QuestManager::CleanupTriggerAndDestroyQuest(Shared<Quest> quest) {
  if (const auto found = _triggerIdToQuestDict.find(quest->data->triggerId);
      found != _triggerIdToQuestDict.end() && found->second == quest) {
    found->second = nullptr;
  }
  quest->Destroy();
}

void QuestManager::UpdateProgress(Shared<Quest> quest) {
  if (const Ref<RoomProgressionMeter> meter = _progressionManager->GetRoomProgressionMeter()) {
    meter->Show();
    // Blocks interaction while progress is shown; OnProgressionUpdated allows it again.
    meter->SetInteractable(false);
  }
  // The quest is passed along as the context that OnProgressionUpdated casts back.
  _progressionManager->UpdateProgressAndAwardPrizes(quest->GetCompleteCost(), quest);
  if (const auto zura = Service::Get<ZuraService>()) zura->SendQuestCompleteEvent(quest);
}

void QuestManager::OnProgressionUpdated(Shared<Object> context) {
  const Shared<Quest> quest = context.As<Quest>();
  if (const Ref<RoomProgressionMeter> meter = _progressionManager->GetRoomProgressionMeter()) {
    meter->SetInteractable(true);
    meter->Hide();
  }
  OnQuestFinished(quest);
  // An update can arrive with nothing queued, so the queue is checked before its front is removed.
  if (!_completedQuests.empty()) _completedQuests.pop_front();
  if (!_completedQuests.empty()) {
    UpdateProgress(_completedQuests.front());
    return;
  }
  // Reached only once the queue is empty, so several quests finished close together share one
  // refresh. The chapter test comes last because it reads the lists updated here.
  UpdateAvailableArcsAndQuestsLists();
  SetupAvailableQuests();
  if (_cinematicManager) _cinematicManager->ProgressOnCinematicQueue();
  if (IsChapterComplete()) AdvanceToNextChapter();
}

// The chapter.

bool QuestManager::IsChapterComplete() const {
  return IsActiveChapter() && _executingQuest.empty() && _inProgressQuestDatas.empty();
}

void QuestManager::AdvanceToNextChapter() {
  if (const auto zura = Service::Get<ZuraService>()) zura->SendRoomCompletedEvent();
  if (!_metagameController) return;
  // Read before the move, so the event carries the chapter that was current until then.
  const Shared<ChapterListItem> entry = _metagameController->lastVisitedChapterItem();
  if (_metagameController->MoveInProgressChapterToNext()) {
    // When the move fails, the chapter is still announced, unless it is already recorded as the
    // last completed one.
    OnChapterComplete(entry);
  } else if (entry && _metagameController->lastCompletedChapterId() != entry->name) {
    OnChapterComplete(entry);
  }
}

void QuestManager::ValidateProgressMeter() { ValidateProgressMeterAsync(); }

Task<> QuestManager::ValidateProgressMeterAsync() {
  // Detached while the validator synchronizes, so its updates are not taken for a finished quest,
  // which would remove one from the queue and refresh the lists.
  _progressionManager->OnProgressUpdated.Remove(this, &QuestManager::OnProgressionUpdated);
  const auto validator = MakeShared<MetaGameDataValidator>(
      _memoryCard, _metagameController ? _metagameController->chapterList() : nullptr);
  co_await validator->ValidateAndSynchronizeChapterProgress(_progressionManager, activeChapterData,
                                                            _inProgressQuestDatas);
  _progressionManager->OnProgressUpdated.Add(this, &QuestManager::OnProgressionUpdated);
}

// Executing quests survive and get a new marker if they have none. The other quests must be
// destroyed before the dictionary is cleared, since activeQuests finds them through it.
void QuestManager::ClearQuests() {
  activeChapterData = nullptr;
  for (const Shared<Quest>& quest : activeQuests()) {
    if (!Holds(_executingQuest, quest)) quest->Destroy();
  }
  RefreshExecutingQuests();
  _inProgressQuestDatas.clear();
  _triggerIdToQuestDict.clear();
}

void QuestManager::RefreshExecutingQuests() {
  // Works on a copy, since initializing a quest may change the executing list.
  for (const Shared<Quest>& quest : std::vector(_executingQuest)) {
    if (!IsNullBubble(quest->marker)) continue;
    quest->Initialize(quest->data, SpawnQuestMarker(quest->data), this);
  }
}

// Keeps the chapter and its open quests, unlike ClearQuests, so SetupAvailableQuests can build the
// quests again.
void QuestManager::UpdateQuestsOnLocationChange() {
  for (const Shared<Quest>& quest : activeQuests()) {
    if (!Holds(_executingQuest, quest)) quest->Destroy();
  }
  _triggerIdToQuestDict.clear();
}

void QuestManager::ChangePauseStatus(bool isPaused) {
  const bool wasPaused = _paused;
  _paused = isPaused;
  // Only a change from paused to running sets up quests; repeating the current state does nothing.
  if (wasPaused && !isPaused) SetupAvailableQuests();
}

void QuestManager::Reset() {
  // Quests are taken down before the save is emptied, and the emptied save is then stored.
  ClearQuests();
  if (save::MetaGameSave* save = MetaSave(_memoryCard)) save->Reset();
  if (_gameManager) _gameManager->SaveGame(false);
}

}  // namespace quillmoor
