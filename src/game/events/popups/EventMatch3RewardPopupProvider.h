#pragma once

#include "game/startup/assets/AssetReferences.h"
#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

class EventInstanceMatch3;
class EventInstanceMatch3Challenge;
class EventInstanceMatch3Race;
class EventMatch3CollectRewardAnimator;
class HudPrizeAnimation;
class PlayButtonUIController;

/// After a level, plays what an event earned over its icon button once, then leaves the queue.
class EventMatch3RewardPopupProvider : public Object, public IPopupProvider {
 public:
  static constexpr char VIEWED_REWARD_PROGRESS_SAVE_KEY[] = "viewedRewardProgress";
  static constexpr int REWARD_OBJECT_SPAWN_DELAY = 100;  ///< Milliseconds.

  /// Registers with the popup queue at once: keep it with `Register`.
  EventMatch3RewardPopupProvider(Shared<EventInstanceMatch3> eventInstance,
                                 AssetReferenceQuillmoor prefabRef);
  void Register();

  bool HasPopupForLocation(PopupLocation popupLocation) final;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

 protected:
  Task<> DisplayTickets();
  void Finish(bool interruptFlow);

  Shared<EventInstanceMatch3> _eventInstanceMatch3;
  AssetReferenceQuillmoor _prefabRef;
  Action<bool> _onAnimationCompleteCallback;
  std::vector<std::pair<Ref<EventMatch3CollectRewardAnimator>, Ref<SceneObject>>>
      _animationObjectDictionary;
  bool _finished = false;
};

/// Shows a challenge's missions after a level.
class EventMatch3ChallengeRewardPopupProvider : public EventMatch3RewardPopupProvider {
 public:
  explicit EventMatch3ChallengeRewardPopupProvider(Shared<EventInstanceMatch3> eventInstance);

  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;
  void DisplayComplete(bool interruptFlow);
};

/// Flies a race's stamps into its button after a level.
class EventMatch3RaceRewardPopupProvider : public EventMatch3RewardPopupProvider {
 public:
  using EventMatch3RewardPopupProvider::EventMatch3RewardPopupProvider;

  void DisplayPopup(Action<bool> onDisplayCompleted) override;
  void OnHudPrizeAnimationComplete(Ref<HudPrizeAnimation> hudPrizeAnimation);
  void DisplayComplete(bool interruptFlow);

 private:
  Task<> DisplayStamps();

  Ref<SceneObject> _flight;
  std::vector<Ref<Button>> _playButtonUiControllers;  ///< The play buttons it made inert.
  bool _landed = false;
};

/// Plays a reward's show and hide states; the clips call back at their ends.
class EventMatch3CollectRewardAnimator : public Component {
  ENGINE_TYPE(EventMatch3CollectRewardAnimator, Component)

 public:
  Event<Ref<EventMatch3CollectRewardAnimator>> OnShown, OnHidden;

  void AnimateShow();
  void AnimateHide();
  /// Called by the show clip.
  void OnShowFinished();
  /// Called by the hide clip.
  void OnHideFinished();
  void PlayTicketAnimationSFX();
  void PlayTicketAnimationEnd();

 protected:
  Ref<Animator> _animator;
  std::string _showAnimationName, _hideAnimationName;
  std::string _audioEventTicket = "SFX_UI_ButtonTap", _audioEventTicketEnd = "SFX_UI_ButtonTap";
  bool _shownReported = false, _hiddenReported = false;  ///< Each end is reported once.
};

/// The same, flying its prize along a curve to a target.
class EventMatch3ProgressionCollectRewardAnimator : public EventMatch3CollectRewardAnimator {
  ENGINE_TYPE(EventMatch3ProgressionCollectRewardAnimator, EventMatch3CollectRewardAnimator)

 public:
  Event<Ref<EventMatch3CollectRewardAnimator>> OnBezierAnimationComplete;

  void StartBezierAnimator(Ref<Transform> targetTransform);

 protected:
  void OnCurveFinished();

  Ref<BezierCurveAnimator> _curveAnimator;
  Ref<Transform> _transformToAnimate;
};

}  // namespace quillmoor
