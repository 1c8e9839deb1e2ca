#pragma once

#include "game/meta/quests/states/Quest.h"
#include "game/meta/quests/states/QuestStates.h"

namespace quillmoor {

class CinematicConfiguration;
class CinematicQuestData;

/// The quest kind whose completion plays a story cinematic.
class CinematicQuest : public Quest {
  ENGINE_TYPE(CinematicQuest, Quest)

 public:
  void Initialize(Shared<QuestData> data, Shared<IPoiBubble> newMarker,
                  Ref<QuestManager> questManager) override;
  void Destroy() override;
  void ClearQuestResources() override;
  virtual Shared<CinematicConfiguration> GetCinematicConfiguration() const;

  /// Starts the asset loads of the cinematic, without waiting.
  void AcquireQuestResources();
  /// Has the cinematic manager queue and build the cinematic; calls back with it, or none.
  void SpawnCinematic(Action<Ref<Cinematic>> onCinematicSpawnedCallback);
  void ClearCinematic();

  Shared<CinematicQuestData> cinematicQuestData() const;

 protected:
  void SetupQuestStatesDictionary() override;

  Ref<Cinematic> _curCinematic;
};

/// Plays the bubble's outro, then the quest's cinematic, then completes the quest.
class CompleteCinematicQuestState : public CompleteQuestState {
 public:
  explicit CompleteCinematicQuestState(Ref<Quest> owner);

  void Enter() override;
  void Exit() override;
  virtual void OnCinematicComplete(Ref<Cinematic> cinematic);

 protected:
  friend class CompleteCollectibleQuestState;

  void OnPoiBubbleExitAction(std::string action);
  void SetupCinematic();
  void OnCinematicLoaded(Ref<Cinematic> cinematic);
  void OnCinematicSkipped(Ref<Cinematic> cinematic);
  void OnCinematicCanceled(Ref<Cinematic> cinematic);
  void DetachCinematic();

  Ref<Cinematic> _cinematic;
  Ref<CinematicQuest> _cinematicQuest;
  bool _cinematicSkipped = false;
};

}  // namespace quillmoor
