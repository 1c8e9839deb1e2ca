#pragma once

#include "game/events/match3/EventMatch3IconButton.h"
#include "game/events/match3/EventMatch3ProgressWidget.h"
#include "game/events/popups/EventMatch3PopupContents.h"

namespace quillmoor {

class EventInstanceMatch3WinStreak;
class WinStreakEventTierRewardData;

/// Carries one prize of a win streak from its box into the level.
class WinStreakEventRewardFlyer : public Component {
  ENGINE_TYPE(WinStreakEventRewardFlyer, Component)

 public:
  Event<> OnFlyerDone;  ///< Once the prize has been applied.

  void Init(Shared<EventInstanceMatch3WinStreak> winStreakEventInstance, std::string zuraId);
  virtual void SendToTarget(Ref<Transform> target);
  virtual void ApplyReward();
  /// Flies to a point of the screen.
  void StartFlying(Vec2 endPosition);
  void SendOnFlyerDoneEvent() { OnFlyerDone(); }
  void SendRewardAppliedZuraEvent();

 protected:
  void OnCurveFinished();

  Ref<SceneObject> _flyerVisualsObject;
  Ref<BezierCurveAnimator> _bezierCurveAnimator;
  Ref<EventInstanceMatch3WinStreak> _winStreakEventInstance;
  std::string _zuraId;
  bool _landed = false;
};

/// Carries moves to the moves counter and counts them in.
class WinStreakEventRewardFlyerExtraMoves : public WinStreakEventRewardFlyer {
  ENGINE_TYPE(WinStreakEventRewardFlyerExtraMoves, WinStreakEventRewardFlyer)

 public:
  void Init(Shared<EventInstanceMatch3WinStreak> winStreakEventInstance, std::string zuraId,
            int numberOfMovesToAdd);
  void SendToTarget(Ref<Transform> target) override;
  void ApplyReward() override;

 protected:
  Routine GiveMoves();

  float _punchScaleMultiplier = 0.6f;
  float _punchScaleTime = 0.2f;
  int _punchScaleVibrato = 1;
  float _punchScaleElasticity = 1;
  Ref<Text> _extraMovesText;
  int _numberOfMovesToAdd = 0;
};

/// Lands on a piece and sets a board effect off on it.
class WinStreakEventRewardFlyerReplaceTile : public WinStreakEventRewardFlyer {
  ENGINE_TYPE(WinStreakEventRewardFlyerReplaceTile, WinStreakEventRewardFlyer)

 public:
  void SendToTarget(Ref<Transform> target) override;
  void ApplyReward() override;

 protected:
  Ref<SceneObject> _destroyEffect;
  Ref<AbstractTile> _tileTarget;
};

/// The box of a win streak's tier: on its widgets, in its popup, and at the start of a level, where
/// it flies in, lets its flyers go and flies out.
class WinStreakEventPrizeBox : public Component {
  ENGINE_TYPE(WinStreakEventPrizeBox, Component)

 public:
  static constexpr char ENTER_MATCH_3_ANIMATION_STATE_NAME[] = "WinStreakPrizeBox_EnterMatch3";
  static constexpr char EXIT_MATCH_3_ANIMATION_STATE_NAME[] = "WinStreakPrizeBox_ExitMatch3";

  Event<> EntryAnimationComplete, ExitAnimationComplete;
  std::vector<Ref<WinStreakEventRewardFlyer>> rewardFlyers;

  void Init(Shared<EventInstanceMatch3WinStreak> event, Shared<RewardData> rewardData);
  void PlayEntryAnimation();
  void PlayExitAnimation();
  /// Called by the clips at their ends.
  void OnEntryAnimationComplete();
  void OnExitAnimationComplete();
  void MarkPrizeTierActive();
  Ref<WinStreakEventRewardFlyer> CreateRewardFlyer(Ref<WinStreakEventRewardFlyer> flyerTemplate,
                                                   Ref<Transform> parent);

 protected:
  void Start() override;

  Ref<Animator> _prizeBoxAnimator;
  std::vector<Ref<Transform>> _prizeFlyerParents;
  Ref<SceneObject> _activeTierEffect, _match3FlyInEffect;
  Ref<EventInstanceMatch3WinStreak> _winStreakEventInstance;
  Shared<WinStreakEventTierRewardData> _rewardData;
  bool _entryReported = false, _exitReported = false;  ///< Each end is reported once.
};

/// The win streak's meter: the current tier's box.
class EventMatch3WinStreakProgressWidget : public EventMatch3ProgressWidget {
  ENGINE_TYPE(EventMatch3WinStreakProgressWidget, EventMatch3ProgressWidget)

 public:
  void Init(int currentProgress, int maxItems, DateTime deadline, bool interactable,
            Shared<EventInstanceMatch3> eventInstance) override;
  void AnimatePrizeUnlock(int prizeIndex) override;

 protected:
  void Start() override;
  Routine UpdateTierHudIcon();
  void ShowTier(int index);

  Ref<Transform> _tierIconParent;
  Ref<EventInstanceMatch3WinStreak> _winStreakEventInstance;
  Ref<WinStreakEventPrizeBox> _tierHudIcon;
};

/// The win streak's popup: every tier's box, the current one marked.
class EventMatch3WinStreakPopupContent : public EventMatch3ProgressionPopupContent {
  ENGINE_TYPE(EventMatch3WinStreakPopupContent, EventMatch3ProgressionPopupContent)

 public:
  void Initialize(Ref<EventMatch3Popup> windowLogic, const ValueMap& parameters) override;

 protected:
  void Start() override;

  Ref<Transform> _tierList;
  Ref<EventInstanceMatch3WinStreak> _winStreakEventInstance;
};

/// The win streak's side button, showing the current tier's box.
class EventMatch3WinStreakIconButton : public EventMatch3IconButton {
  ENGINE_TYPE(EventMatch3WinStreakIconButton, EventMatch3IconButton)

 public:
  static constexpr float HUD_ICON_SCALE = 0.75f;

  void Init(std::string titleText, DateTime deadline,
            Shared<EventInstanceMatch3> eventInstance) override;

 protected:
  void Start() override;

  Ref<EventInstanceMatch3WinStreak> _winStreakEventInstance;
};

}  // namespace quillmoor
