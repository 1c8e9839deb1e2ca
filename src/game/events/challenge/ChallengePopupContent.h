#pragma once

#include "game/events/popups/EventMatch3PopupContents.h"

namespace quillmoor {

class ChallengePanel;
class EventInstanceMatch3Challenge;
class EventMatch3ChallengeMilestoneIcon;
class EventMatch3ChallengeTrackerDot;
class PrizeTrackNode;

/// The track of a challenge's popup: a dot for each mission the final prize needs, the milestone
/// prizes above theirs, and the final prize at the end. It catches up with the track and hands out
/// each prize reached, one at a time.
class EventMatch3ChallengeTracker : public Component {
  ENGINE_TYPE(EventMatch3ChallengeTracker, Component)

 public:
  Event<> OnChallengeTrackerReadyToAnimate, OnChallengeTrackerUpdatesComplete;

  void Initialize(Shared<EventInstanceMatch3Challenge> challengeEventInstance);
  void UpdateProgress();
  void HandleProgressBarOnAnimationFinished(float progressBarValue);
  void HandleOnGrantRewardPopupClosed();
  void OnDebugIncrementProgressButtonPressed();
  const std::vector<Ref<EventMatch3ChallengeTrackerDot>>& dots() const {
    return _challengeTrackerDots;
  }

 protected:
  void OnDestroy() override;
  Routine GiveReward(Shared<RewardData> reward);

  Ref<EventMatch3ChallengeTrackerDot> _challengeDotPrefab;
  Ref<Transform> _challengeDotParent;
  Ref<ProgressBar> _challengeTrackerProgressBar;
  Ref<Image> _challengeTrackerFinalPrizeImage, _challengeTrackerFinalPrizeBurstImage;
  Ref<SceneObject> _finalPrizeParticleSystemPrefab;
  Ref<SceneObject> _debugIncrementProgressButton;

  Ref<EventInstanceMatch3Challenge> _challengeEventInstance;
  Shared<PrizeTrackNode> _finalPrizeTrackNode;
  int _totalChallengesToComplete = 0;
  std::vector<Ref<EventMatch3ChallengeTrackerDot>> _challengeTrackerDots;
  Shared<CaptureGrantRewardPopupEvents> _captureGrantRewardPopupEvents;
  bool _isReadyToAnimate = false;
  bool _isGivingReward = false;
};

/// One dot of the tracker: one completed mission.
class EventMatch3ChallengeTrackerDot : public Component {
  ENGINE_TYPE(EventMatch3ChallengeTrackerDot, Component)

 public:
  static constexpr float MILESTONE_ICON_Y_POSITION_OFFSET = 32.0f;

  void Initialize(Shared<EventInstanceMatch3Challenge> challengeEventInstance, int dotIndex);
  void UpdateDotImage(bool playEffect);
  /// Seconds the milestone's effect lasts; 0 without a milestone.
  float PlayMilestonePrizeCollectionEffects();
  bool IsCompleted() const { return _completed; }

 protected:
  void Start() override;

  Ref<Image> _dotImage;
  Ref<EventMatch3ChallengeMilestoneIcon> _challengeMilestoneIconPrefab;
  Ref<SceneObject> _challengeDotUpdatedEffect;

  Ref<EventInstanceMatch3Challenge> _challengeEventInstance;
  int _dotIndex = 0;
  Ref<EventMatch3ChallengeMilestoneIcon> _challengeMilestoneIcon;
  bool _completed = false;
};

/// A milestone's prize above its dot.
class EventMatch3ChallengeMilestoneIcon : public Component {
  ENGINE_TYPE(EventMatch3ChallengeMilestoneIcon, Component)

 public:
  void Initialize(Shared<EventInstanceMatch3Challenge> challengeEventInstance,
                  Shared<PrizeTrackNode> prizeTrackNode, bool isCollected);
  void UpdateImages();
  float PlayMilestonePrizeCollectionEffects();
  bool isCollected() const { return _isCollected; }

 protected:
  void Start() override { UpdateImages(); }

  Ref<Image> _backgroundImage, _prizeImage;
  Ref<SceneObject> _chestCollectionParticleSystemPrefab;

  Ref<EventInstanceMatch3Challenge> _challengeEventInstance;
  Shared<PrizeTrackNode> _prizeTrackNode;
  bool _isCollected = false;
};

/// A challenge's popup: the missions panel and the track, animated in turn. The track first
/// catches up, then each mission line animates; every completion moves the track one dot on.
class EventMatch3ChallengePopupContent : public EventMatch3ProgressionPopupContent {
  ENGINE_TYPE(EventMatch3ChallengePopupContent, EventMatch3ProgressionPopupContent)

 public:
  static constexpr char SHOULD_AUTO_CLOSE_POPUP[] = "shouldAutoClosePopup";
  static constexpr float AUTO_CLOSE_POPUP_DELAY = 1.0f;

  /// Whenever a challenge popup has finished closing.
  static inline Event<> OnChallengePopupContentClosed;

  void Initialize(Ref<EventMatch3Popup> windowLogic, const ValueMap& parameters) override;
  void HandleOnWindowLogicEntryAnimationEnded(const std::string& windowId);
  void HandleOnScreenContentRootSetActive();
  void HandleOnChallengeCompleted();
  void HandleOnChallengeTrackerUpdateComplete();
  void HandleOnAllChallengeUpdatesCompleted();
  void HandleOnChallengesPopupClosed(const std::string& windowId);
  void StartChallengeProgressUpdateOrUnlockWindow();
  void EndEventAndShowEventEndedPopup();
  Ref<ChallengePanel> panel() const { return _challengePanel; }
  Ref<EventMatch3ChallengeTracker> tracker() const { return _challengeTracker; }

 protected:
  void OnDestroy() override;
  Routine ClosePopup();
  std::string WindowId() const;

  Ref<EventMatch3ChallengeTracker> _challengeTracker;
  Ref<ChallengePanel> _challengePanel;
  Ref<EventInstanceMatch3Challenge> _challengeEventInstance;
  Ref<EventMatch3Popup> _windowLogic;
  bool _shouldAutoClosePopup = false;
  bool _closingByItself = false;
};

}  // namespace quillmoor
