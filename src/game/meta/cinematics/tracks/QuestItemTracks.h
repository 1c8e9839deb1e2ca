#pragma once

#include "game/meta/cinematics/ICinematicExecutable.h"
#include "game/meta/cinematics/TimelineSingleFrameBehavior.h"
#include "game/meta/cinematics/skip/SkipContracts.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/startup/timelines/CinematicPlayables.h"

namespace quillmoor {

class CollectibleQuestItemTracker;
class QuestItemManager;

/// Holds the cinematic while the item tracker shows items flying in; the items are added when the
/// cinematic completes, whether the clip played or not.
class QuestItemCollectorBehaviour : public TimelineSingleFrameBehavior,
                                    public ICinematicTimelineHolder,
                                    public ISkipClipBehaviour,
                                    public ICinematicExecutableBehavior {
  ENGINE_TYPE(QuestItemCollectorBehaviour, PlayableBehaviour)

 public:
  void ResumeCinematic();
  Task<> ImmediateExecute() override { return {}; }
  bool NeedsToExecute() override { return true; }
  bool HasExecuted() override { return false; }
  Task<> Execute() override;

  MetaGameObjectGroupsMask questCollectorObjectGroupMask;
  /// Empty for the item being collected.
  std::string subItemId;
  int itemCount = 1;

 protected:
  void ExecuteBehavior(Playable& playable, Ref<Object> binding) override;

 private:
  Ref<CollectibleQuestItemTracker> _collectibleQuestItemTracker;
};

class QuestItemCollectorClip : public CinematicPlayableClip<QuestItemCollectorBehaviour>,
                               public ISkipClipBehaviourProvider,
                               public ICinematicExecutableClip {
  ENGINE_TYPE(QuestItemCollectorClip, BehaviourClip)

 public:
  Shared<ISkipClipBehaviour> GetTemplate() override { return GetBehavior(); }
  Shared<ICinematicExecutableBehavior> GetExecutableBehavior() override { return GetBehavior(); }
};

class QuestItemCollectorTrack : public CinematicPlayableTrack, public ISkipNotAllowed {
  ENGINE_TYPE(QuestItemCollectorTrack, CinematicPlayableTrack)

 public:
  const Type* ClipType() const override;
};

/// Starts or finishes a collectible item.
class ItemManagerInteractionBehaviour : public TimelineSingleFrameBehavior,
                                        public ISkipClipBehaviour,
                                        public ICinematicExecutableBehavior {
  ENGINE_TYPE(ItemManagerInteractionBehaviour, PlayableBehaviour)

 public:
  enum class ItemManagerInteraction { ActivateItems = 0, FinishItems = 1 };

  Task<> ImmediateExecute() override { return ExecuteItemManagerInteractions(); }
  Task<> Execute() override { return ExecuteItemManagerInteractions(); }
  bool NeedsToExecute() override;
  bool HasExecuted() override { return _executionCompleted; }
  Task<> ExecuteItemManagerInteractions();

  ItemManagerInteraction itemManagerInteraction = ItemManagerInteraction::ActivateItems;
  std::string targetItemUid;

 protected:
  void ExecuteBehavior(Playable& playable, Ref<Object> binding) override;

 private:
  Ref<QuestItemManager> ItemManager();

  bool _executionCompleted = false;
  Ref<QuestItemManager> _questItemManager;
};

class ItemManagerInteractionClip : public BehaviourClip,
                                   public ISkipClipBehaviourProvider,
                                   public ICinematicExecutableClip {
  ENGINE_TYPE(ItemManagerInteractionClip, BehaviourClip)

 public:
  ItemManagerInteractionClip();

  Shared<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> director) override;
  Shared<ItemManagerInteractionBehaviour> GetBehavior() const;
  Shared<ISkipClipBehaviour> GetTemplate() override { return GetBehavior(); }
  Shared<ICinematicExecutableBehavior> GetExecutableBehavior() override { return GetBehavior(); }

 private:
  Shared<ItemManagerInteractionBehaviour> _itemManagerInteractionBehaviorInstance;
};

class ItemManagerInteractionTrack : public TrackAsset, public ISkipNotAllowed {
  ENGINE_TYPE(ItemManagerInteractionTrack, TrackAsset)

 public:
  const Type* ClipType() const override;
};

/// Fills the conversation's task list with the quests it names.
class NextTaskSetupBehaviour : public TimelineSingleFrameBehavior, public ICinematicTimelineHolder {
  ENGINE_TYPE(NextTaskSetupBehaviour, PlayableBehaviour)

 public:
  std::vector<Shared<QuestData>> _nextTasks;

 protected:
  void ExecuteBehavior(Playable& playable, Ref<Object> binding) override;
};

class NextTaskSetupClip : public CinematicPlayableClip<NextTaskSetupBehaviour> {
  ENGINE_TYPE(NextTaskSetupClip, BehaviourClip)
};

class NextTaskSetupTrack : public CinematicPlayableTrack {
  ENGINE_TYPE(NextTaskSetupTrack, CinematicPlayableTrack)

 public:
  const Type* ClipType() const override;
};

}  // namespace quillmoor
