#pragma once

#include "game/Game.h"

namespace quillmoor {

class EventInstanceMatch3OffMap;
class PrizeTrackNode;
class PrizeTrackProcessor;

/// One milestone of a journey's bar: the chest of a prize on its level, lit when it is the next.
class EventMatch3OffMapEventProgressDot : public Component {
  ENGINE_TYPE(EventMatch3OffMapEventProgressDot, Component)

 public:
  static const int HIGHLIGHT_ANIM;

  void Initialize(Shared<EventInstanceMatch3OffMap> offMapEventInstance,
                  Shared<PrizeTrackNode> prizeTrackNode, bool claimedReward, bool highlight);

  Ref<RectTransform> _prizeParent;
  Ref<Image> _backgroundImage;
  Ref<Animator> _animator;

 private:
  Ref<EventInstanceMatch3OffMap> _offMapEventInstance;
  Shared<PrizeTrackNode> _prizeTrackNode;
};

/// The bar of a journey's milestones in the popup before a journey level: how far the current
/// walk has come, with a dot for each prize on its level.
class EventMatch3OffMapEventProgress : public Component {
  ENGINE_TYPE(EventMatch3OffMapEventProgress, Component)

 public:
  /// `maxProgress` is the walker's best so far; the bar does not show it.
  void Initialize(Shared<EventInstanceMatch3OffMap> offMapEventInstance,
                  Shared<PrizeTrackProcessor> prizeTrackProcessor, int currentProgress,
                  int maxProgress, int totalLevelsToComplete);

  Ref<SceneObject> _offMapDotPrefab;
  Ref<RectTransform> _milestoneDotParent;
  Ref<ProgressBar> _milestonesTrackerProgressBar;

 private:
  std::vector<Ref<EventMatch3OffMapEventProgressDot>> _dots;
};

}  // namespace quillmoor
