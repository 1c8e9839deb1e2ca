#pragma once

#include <deque>

#include "game/Game.h"
#include "game/meta/quests/states/Quest.h"

namespace quillmoor {

class ArcData;
class ChapterListItem;
class CinematicManager;
class GameManager;
class ILogReporter;
class MetaGameDataGraphNode;

/// Whether a quest's marker is the bubble of a trigger that is not in the room.
bool IsNullBubble(const Shared<IPoiBubble>& marker);

/// Runs the story of the chapter on screen: finds the arcs and quests on offer from the save and
/// the content graph, builds a quest with a bubble for each, completes quests (stars, save, room
/// meter and prizes), and moves on to the next chapter once this one is done.
class QuestManager : public Component {
  ENGINE_TYPE(QuestManager, Component)

 public:
  Event<Shared<Quest>> OnQuestUnlocked;
  Event<Shared<Quest>> OnQuestExecutionComplete;
  /// Once the room meter has taken a completed quest's stars.
  Event<Shared<Quest>> OnQuestFinished;
  Event<Shared<ChapterListItem>> OnChapterComplete;
  Event<Shared<Quest>> OnQuestValuesSaved;
  Event<bool> OnQuestInitializationPauseStatusChange;

  /// While set, no quest is built and no bubble is switched on.
  bool paused() const { return _paused; }
  void SetPaused(bool paused) { _paused = paused; }
  Shared<ChapterData> activeChapterData;
  Ref<CinematicManager> cinematicManager() const { return _cinematicManager; }
  Shared<RoomProgressionManager> progressionManager() const { return _progressionManager; }
  const std::vector<Shared<Quest>>& executingQuests() const { return _executingQuest; }
  /// The built quests, in trigger order.
  std::vector<Shared<Quest>> activeQuests() const;
  Ref<MetaGameController> metagameController() const { return _metagameController; }
  Shared<MemoryCard> memoryCard() const { return _memoryCard; }
  /// While set, a chapter's set-up waits.
  bool isQuestInitializationPaused = false;
  /// From the start of a new room's introduction until its set-up completes.
  bool isExecutingRoomIntro = false;

  void Initialize(Ref<GameManager> gameManager, Ref<MetaGameController> metagameController,
                  Shared<MemoryCard> memoryCard);
  void SetupProgressionManager(Shared<ChapterData> chapterData);
  void SetupChapter(Shared<ChapterData> chapterData);
  void ClearQuests();
  void UpdateQuestsOnLocationChange();
  /// Repairs the room's meter and prizes; runs on by itself.
  void ValidateProgressMeter();
  Task<> ValidateProgressMeterAsync();
  bool IsChapterComplete() const;
  void AdvanceToNextChapter();
  /// Runs on by itself: pays, saves, and queues the quest for the room meter.
  void CompleteQuest(Shared<Quest> quest);
  Task<> CompleteQuestAsync(Shared<Quest> quest);
  Task<> UpdatePlayerData(Shared<Quest> quest);
  void RegisterExecutingQuest(Shared<Quest> quest);
  void UnregisterExecutingQuest(Shared<Quest> quest);
  static bool CanQuestBeCompleted(const Shared<QuestData>& data);
  void SetQuestInitializationPausedState(bool isPaused);
  void ChangePauseStatus(bool isPaused);
  void Reset();
  /// Starts the relink when the player may be stuck; runs on by itself.
  void TestForRelink();
  Task<> TestForRelinkAsync();

 protected:
  void OnDestroy() override;

 private:
  bool IsActiveChapter() const;
  void HandleOnQuestInitializationPauseStatusChange(bool isPaused);
  void PlayNewRoomSetup();
  void CompleteChapterSetup();
  void OnNewRoomUnlocked();
  void UpdateAvailableArcsAndQuestsLists();
  template <class Node>
  void RemoveCompletedNodesAndAddChildren(
      std::vector<Shared<Node>>& nodesGroup,
      const std::function<void(Shared<Node>, Shared<Node>)>& onChildAddCallback);
  void UpdateAvailableQuests();
  void UpdateAvailableArcs();
  void SetupAvailableQuests();
  Shared<Quest> ConstructQuest(Shared<QuestData> data);
  Shared<IPoiBubble> SpawnQuestMarker(const Shared<QuestData>& data);
  /// Quests built with nothing left to do complete once they are stored, not while being built.
  void FinishQuestsAlreadyDone(const std::vector<Shared<Quest>>& quests);
  void CleanupTriggerAndDestroyQuest(Shared<Quest> quest);
  void UpdateProgress(Shared<Quest> quest);
  void OnProgressionUpdated(Shared<Object> context);
  void RefreshExecutingQuests();
  bool IsExecuting(const Shared<QuestData>& data) const;

  bool _paused = false;
  Ref<CinematicManager> _cinematicManager;
  std::vector<Shared<ArcData>> _inProgressArcData;
  std::vector<Shared<QuestData>> _inProgressQuestDatas;
  /// A value is emptied, not removed, when its quest completes.
  OrderedMap<std::string, Shared<Quest>> _triggerIdToQuestDict;
  std::vector<Shared<Quest>> _executingQuest;
  std::deque<Shared<Quest>> _completedQuests;
  QuestFactory _questFactory;
  Ref<GameManager> _gameManager;
  Ref<MetaGameController> _metagameController;
  Shared<MemoryCard> _memoryCard;
  Shared<RoomProgressionManager> _progressionManager;
  Shared<ILogReporter> _logReporter;
  /// The chapter relinked since the last completion, which is not relinked again.
  Shared<ChapterData> _relinkedChapter;
  /// The step that finishes a chapter's set-up.
  void (QuestManager::*_completeSetupAfterPauseAction)() = nullptr;
};

}  // namespace quillmoor
