#pragma once

#include "game/startup/boot/Tutorials.h"
#include "game/tutorials/TutorialTrigger.h"

namespace quillmoor {

class TutorialDependencies;
class TutorialSystem;
class TutorialTriggerData;
class Window;

/// Starts tutorials when their triggers fire: at a level, a window, a quest, a room, a level
/// reached. One runs at a time; a completed one is written into the save and never starts again,
/// unless its trigger repeats. Lives on the game manager for the whole run.
class TutorialLoader : public Tutorials {
  ENGINE_TYPE(TutorialLoader, Tutorials)

 public:
  /// The setting that starts a game with every tutorial already done, as for a player who has
  /// seen them all; the tests of other areas use it.
  static constexpr char kAllDoneSetting[] = "tutorials.done";

  /// The game manager's loader, or none.
  static Ref<TutorialLoader> OfGame();

  Event<> LevelTutorialLoaded;
  Event<> LevelTutorialCompleted;

  /// Keeps the triggers and follows the story world, the levels and the windows that fire them.
  void Init(Shared<TutorialTriggerData> triggerData);
  void LoadTutorial(const std::string& triggerId, TutorialTrigger::TriggerType triggerType);
  void AddWindowShownSubscription() override;
  void RemoveWindowShownSubscription() override;
  bool TriggerHasTutorial(const std::string& id, TutorialTrigger::TriggerType type) const;
  bool HasUserCompletedExecutedTutorialTrigger(const std::string& id,
                                               TutorialTrigger::TriggerType type) const;
  Shared<TutorialData> GetTutorialDataForTrigger(const std::string& id,
                                                 TutorialTrigger::TriggerType type) const;
  Shared<TutorialTrigger> GetTutorialTrigger(const std::string& id,
                                             TutorialTrigger::TriggerType type) const;
  /// Raises the room's trigger as soon as no tutorial runs.
  void WaitForChapterLocationToLoad(std::string chapterDataUid);
  void ActivateTutorials() { tutorialLoaderActive = true; }
  void DeactivateTutorials() { tutorialLoaderActive = false; }
  /// Every trigger, in order, as the player's variants have them.
  std::vector<Shared<TutorialTrigger>> triggers() const;

  /// Off in builds and tests that run without tutorials; the loader itself does not read it.
  bool tutorialLoaderActive = true;

  bool areActive() const override { return tutorialLoaderActive; }
  bool isRunningTutorial() const override { return bool(_tutorialSystem); }
  bool levelHasTutorialToCome(const std::string& levelFile) const override {
    return IsDue(levelFile, TutorialTrigger::TriggerType::LevelId);
  }
  Ref<TutorialSystem> tutorialSystem() const { return _tutorialSystem; }

 protected:
  void OnDestroy() override;
  void Update() override;

 private:
  void LoadLevelTutorial(const std::string& levelName, TutorialTrigger::TriggerType type);
  void LoadTutorialFromLevelNodeInfo(TutorialTrigger::TriggerType type);
  bool IsDue(const std::string& id, TutorialTrigger::TriggerType type) const;
  /// The level that the tutorial sends the player into when the player has already won it, else 0.
  int PassedLevelItSendsTo(const TutorialData& data) const;
  void DestroyTutorialSystem();
  void OnTutorialComplete(Ref<TutorialSystem> system);
  void OnTutorialAbort(Ref<TutorialSystem> system);
  void MarkExecuted(const std::string& id, TutorialTrigger::TriggerType type);
  Shared<TutorialDependencies> GatherDependencies() const;

  void OnMetaGameControllerPreInitialize();
  void OnLevelLoaded();
  void OnPlayingGame();
  void OnLoseGame();
  void OnWindowShown(Ref<Window> window);
  void OnQuestUnlocked(Shared<Quest> quest);
  void OnQuestFinished(Shared<Quest> quest);
  void OnChapterLocationLoaded(Shared<ChapterData> chapter, Shared<ChapterLocation> location);
  void OnChapterLocationInitialized(Shared<ChapterData> chapter, Shared<ChapterLocation> location);
  void OnMinLevelReached();
  void OnRedecoActivated();
  bool IsFirstPrizeDue(Ref<Window> window) const;
  bool IsStoreFrontDue() const;
  Routine WaitThenLoadChapterLocation(std::string uid);
  void FollowMetaGame(bool follow);

  Ref<TutorialSystem> _tutorialSystemPrefab;
  Shared<TutorialTriggerData> _tutorialTriggerData;
  Shared<MemoryCard> _memoryCard;
  Ref<TutorialSystem> _tutorialSystem;
  bool _runningTutorial = false;
  bool _waitingForLevelTutorialTiming = false;
  bool _followingWindows = false;
  Ref<MetaGameController> _metaGameController;
  /// The trigger of the running tutorial, recorded when it completes.
  std::string _runningId;
  TutorialTrigger::TriggerType _runningType = TutorialTrigger::TriggerType::LevelId;
  bool _runningIsLevelTutorial = false;
};

}  // namespace quillmoor
