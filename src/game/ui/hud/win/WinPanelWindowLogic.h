#pragma once

#include <functional>

#include "game/ui/hud/win/GamePanelWindowLogic.h"
#include "game/ui/hud/win/WinPopupState.h"

namespace quillmoor {

class Counter;
class EventCounterProgression;
class HudPrizeAnimation;
class UICharacterModels;
class WinPopupStarAnimation;

/// Closes a won level. Its coins and star have been granted already: on a tap the panel runs a
/// queue of steps that show a new boost, fly the rewards to the top HUD and leave the level.
class WinPanelWindowLogic : public GamePanelWindowLogic {
  ENGINE_TYPE(WinPanelWindowLogic, GamePanelWindowLogic)

 public:
  // Its parameters, both whole numbers.
  static constexpr char LEVEL_REWARD_COINS[] = "LevelCoins";
  static constexpr char LEVEL_REWARD_STARS[] = "LevelStars";
  // The names of its buttons, which `OnTapToContinuePressed` is given.
  static constexpr char SCRIM_BUTTON_NAME[] = "Scrim";
  static constexpr char BACK_TO_STORY_BUTTON_NAME[] = "BackToStory";

  static inline Event<> OnWinPopupInitialized, OnWinPopupShowed, OnWinExit;

  // What the live events put on the panel. They answer these; without them it shows none.
  /// As it opens: their meters, and what each has earned in the round.
  static inline std::function<void(WinPanelWindowLogic& panel)> showEvents;
  /// Their meters' progress, when the panel's animation calls for it.
  static inline std::function<void(WinPanelWindowLogic& panel)> animateEventProgress;
  /// Once it is shown: the flip of the counters that count twice.
  static inline std::function<Routine(WinPanelWindowLogic& panel)> flipEventCounters;
  /// As the rewards fly: what each has earned flies to its meter.
  static inline std::function<void(WinPanelWindowLogic& panel)> collectEventCounters;

  /// With "Scrim", "BackToStory" or "NextLevel".
  void OnTapToContinuePressed(const std::string& buttonName);
  /// Starts the next step, or leaves the level after the last.
  void UpdateState();
  void SetButtonsEnabled(bool enabled) { _buttonsEnabled = enabled; }
  void AnimateEventProgress();

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowShown(Ref<Window> window) override;
  void WindowPreHide(Ref<Window> window, bool forward) override;
  void AndroidEscapeButtonPressed() override { OnTapToContinuePressed(SCRIM_BUTTON_NAME); }
  HudElement GetHudElementsForWindow() override { return HudElement::Coins | HudElement::Stars; }
  void Retry() override;
  void Exit() override;

 private:
  /// A step that is a method of the panel.
  class Step;

  void Initialize();
  void RestoreLook();
  /// The live events' meters and what each has earned in the round, as the panel opens.
  void InitEventUi();
  void SetLayoutEnabled(bool enabled);
  Routine RunPiggyBank();
  void SetupEndingAnimationSequence();
  void ShowBoostUnlockedScreen();
  void ReturnFromBoostUnlockedPopup();
  void CollectRewards();
  Ref<HudPrizeAnimation> CreateFlight(Ref<HudPrizeAnimation> flightTemplate);
  void PlayCollectResourceAnimation(Ref<HudPrizeAnimation> flight, Ref<Image> icon,
                                    Ref<Counter> counter, Action<> onBeginCount);
  void PlayExitAnimation() { StartRoutine(AnimateOut()); }
  Routine AnimateOut();
  void ClosePopup();

  /// Answers the hooks of the live events.
  friend class WinPanelEvents;

  Ref<UICharacterModels> _uiCharacterModels;
  Ref<LayoutGroup> _mainContentVerticalLayoutGroup, _counterLayoutGroup;
  Ref<ContentSizeFitter> _counterContentSizeFitter;
  Ref<Counter> _coinsCounter;
  Ref<Image> _coinImage;
  float _countDownAnimationTime = 0.5f;
  float _counterFadeOutAnimationTime = 0.5f;
  Ref<Animator> _exitAnimator;
  Ref<SceneObject> _snowflake;
  Ref<HudPrizeAnimation> _coinsHudPrizeAnimation;
  Ref<WinPopupStarAnimation> _starPrefab, _starAnimation;
  Ref<SceneObject> _tapToContinueTextObject, _skipToNextLevelButtonGroupObject;
  std::vector<Shared<InGameBoostConfig>> _inGameBoostConfigs;
  Ref<SceneObject> _eventProgressMeterGroup;
  Ref<Component> _eventCounterPrefab;  ///< On the template of the live events' counter.
  Ref<RectTransform> _eventProgressWidgetAnchor, _eventPrizeSpawnPoint;
  float _eventDelayInSeconds = 0;
  Ref<SceneObject> _endOfContentKey;
  Ref<Animator> _endOfContentKeyAnimatorComponent;

  std::vector<Ref<EventCounterProgression>> _eventCounters;
  Shared<StateMachine> _stateMachine;
  WinPopupState::Queue _stateQueue;
  int _numberOfCoinsAwarded = 0;
  bool _seenBoostUnlockedPopup = false;
  bool _isAnchorGrown = false;
  bool _buttonsEnabled = false;
  bool _playerPressedNextLevelButton = false;
  bool _cleanedScreen = false;  ///< The panel has made way for an event's prize.
};

}  // namespace quillmoor
