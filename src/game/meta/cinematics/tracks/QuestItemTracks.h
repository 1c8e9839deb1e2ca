/*
 * Declares the timeline types that change quest items and the task list. Each behaviour acts once
 * through ExecuteBehavior. The two item behaviours also implement the executable interface,
 * through which their effect can be applied without playing the clip, and its NeedsToExecute and
 * HasExecuted answers tell whether that is due. They answer differently: the collector's are
 * fixed, while the interaction's follow the item's state and a completed flag.
 */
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
  // Does nothing: the count is added in Execute alone, so running both does not add it twice.
  Task<> ImmediateExecute() override { return {}; }
  // Constant, as is HasExecuted below, because playing the clip shows the items without adding
  // them. Whether the clip played therefore makes no difference to Execute being due.
  bool NeedsToExecute() override { return true; }
  bool HasExecuted() override { return false; }
  Task<> Execute() override;

  MetaGameObjectGroupsMask questCollectorObjectGroupMask;
  /// Empty for the item being collected.
  std::string subItemId;
  // Used both for the items shown and for the items added, so the two agree.
  int itemCount = 1;

 protected:
  void ExecuteBehavior(Playable& playable, Ref<Object> binding) override;

 private:
  Ref<CollectibleQuestItemTracker> _collectibleQuestItemTracker;
};

class QuestItemCollectorClip
    : public ExecutableClip<CinematicPlayableClip<QuestItemCollectorBehaviour>> {
  ENGINE_TYPE(QuestItemCollectorClip, BehaviourClip)
};

class QuestItemCollectorTrack : public TrackOf<QuestItemCollectorClip, CinematicPlayableTrack>,
                                public ISkipNotAllowed {
  ENGINE_TYPE(QuestItemCollectorTrack, CinematicPlayableTrack)
};

/// Starts or finishes a collectible item.
class ItemManagerInteractionBehaviour : public TimelineSingleFrameBehavior,
                                        public ISkipClipBehaviour,
                                        public ICinematicExecutableBehavior {
  ENGINE_TYPE(ItemManagerInteractionBehaviour, PlayableBehaviour)

 public:
  // The numbers are fixed explicitly, so a reordering of the names does not change their values.
  enum class ItemManagerInteraction { ActivateItems = 0, FinishItems = 1 };

  // Immediate and normal execution share the coroutine that playing the clip starts, so the result
  // is the same whichever way it is reached.
  Task<> ImmediateExecute() override { return ExecuteItemManagerInteractions(); }
  Task<> Execute() override { return ExecuteItemManagerInteractions(); }
  // False once the interaction has completed, for an empty targetItemUid, or when the item is
  // already in the wanted state.
  bool NeedsToExecute() override;
  bool HasExecuted() override { return _executionCompleted; }
  Task<> ExecuteItemManagerInteractions();

  ItemManagerInteraction itemManagerInteraction = ItemManagerInteraction::ActivateItems;
  std::string targetItemUid;

 protected:
  void ExecuteBehavior(Playable& playable, Ref<Object> binding) override;

 private:
  Ref<QuestItemManager> ItemManager();

  // Set at each end of the coroutine, including the ones where there was nothing to do.
  bool _executionCompleted = false;
  Ref<QuestItemManager> _questItemManager;
};

class ItemManagerInteractionClip
    : public ExecutableClip<PlayingBehaviourClip<ItemManagerInteractionBehaviour>> {
  ENGINE_TYPE(ItemManagerInteractionClip, BehaviourClip)
};

class ItemManagerInteractionTrack : public TrackOf<ItemManagerInteractionClip>,
                                    public ISkipNotAllowed {
  ENGINE_TYPE(ItemManagerInteractionTrack, TrackAsset)
};

/// Fills the conversation's task list with the quests it names.
class NextTaskSetupBehaviour : public TimelineSingleFrameBehavior, public ICinematicTimelineHolder {
  ENGINE_TYPE(NextTaskSetupBehaviour, PlayableBehaviour)

 public:
  // Shown in this order; null entries are not added as tasks.
  std::vector<Shared<QuestData>> _nextTasks;

 protected:
  void ExecuteBehavior(Playable& playable, Ref<Object> binding) override;
};

class NextTaskSetupClip : public CinematicPlayableClip<NextTaskSetupBehaviour> {
  ENGINE_TYPE(NextTaskSetupClip, BehaviourClip)
};

class NextTaskSetupTrack : public TrackOf<NextTaskSetupClip, CinematicPlayableTrack> {
  ENGINE_TYPE(NextTaskSetupTrack, CinematicPlayableTrack)
};

}  // namespace quillmoor
