#pragma once

#include "game/meta/quests/kinds/CinematicQuest.h"

namespace quillmoor {

class CollectibleQuestData;
class CollectibleQuestItem;

/// A cinematic quest that gathers items: its first completion opens the collection, the items
/// come during other cinematics, and the last brings its closing cinematic and the real
/// completion.
class CollectibleQuest : public CinematicQuest {
  ENGINE_TYPE(CollectibleQuest, CinematicQuest)

 public:
  void Initialize(Shared<QuestData> data, Shared<IPoiBubble> newMarker,
                  Ref<QuestManager> questManager) override;
  /// Shown only until the opening cinematic has saved progress.
  void SetPoiBubbleActive(bool isActive) override;
  void Destroy() override;
  void FinishCompleteQuest() override;
  /// The stars are paid and counted in the room at the opening; the closing costs nothing more.
  int GetCompleteCost() const override;
  /// The opening cinematic while items are missing, then the closing one.
  Shared<CinematicConfiguration> GetCinematicConfiguration() const override;

  /// While items are missing. A quest built with every item already collected is finished by
  /// the quest manager once it has stored the quest, not inside its set-up.
  bool IsQuestActive() const;
  /// The items, and the opening.
  int GetQuestStepsCount() const;
  Shared<CollectibleQuestItem> activeItem() const { return _activeItem; }
  Shared<CollectibleQuestData> collectibleQuestData() const;

 protected:
  void SetupQuestStatesDictionary() override;

 private:
  void SaveProgressAndMoveOnCinematicQueue();
  Task<> SaveProgressAndMoveOnCinematicQueueAsync();
  void OnActiveItemCollected(Shared<CollectibleQuestItem> item);
  void OnItemUpdated(int collectedItems, int totalItems);
  void DetachItem();

  Shared<CollectibleQuestItem> _activeItem;
};

/// The collectible quest's completion: records the opening's progress.
class CompleteCollectibleQuestState : public CompleteCinematicQuestState {
 public:
  using CompleteCinematicQuestState::CompleteCinematicQuestState;

  void OnCinematicComplete(Ref<Cinematic> cinematic) override;
  /// As if the bubble had ended its outro: the cinematic is set up at once.
  void ForceComplete();
  void UpdateQuestProgress();
};

}  // namespace quillmoor
