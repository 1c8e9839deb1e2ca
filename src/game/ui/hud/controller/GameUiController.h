#pragma once

#include "engine/assets/Assets.h"
#include "game/ui/hud/controller/CoinFlyerType.h"

namespace quillmoor {

class AISearchResult;
class AnimationRangeConfig;
class AnimatorObserver;
class BoostPowerUpEffect;
class BoostUI;
class CharacterPowerUp;
class HudPrizeAnimation;
class InGameSettingsPopout;
class LayerClearPair;
class LocalizeNonRomanicSelector;
class ScoreSpawner;
class ToasterNotification;
class UICounter;
class UICounterPanel;
class UICounterPanelData;

/// The screen around the board: moves, goals and boosts, and the popups that end a level. Reach it
/// as `ZRGame::Instance()->UI`. Its bodies lie in one file for each heading below.
class GameUiController : public Component {
  ENGINE_TYPE(GameUiController, Component)

 public:
  static constexpr float BOOST_ACTIVATION_WAIT_TIME = 0.15f;

  static constexpr float SETTINGS_FADE_TIME = 1;
  static constexpr float EXTENDER_MOVE_FLYER_TRAVEL_TIME = 0.5f;
  static constexpr float EXTENDER_MOVE_FLYER_INTERVAL = 0.25f;
  static constexpr float WAIT_FOR_TRAIL_TIME = 0.25f;

  /// All but the last lose their handlers when the HUD is destroyed.
  static inline Event<> OnGameUiLoaded, OnUiInitialized, OnGameUIPanelShowed, OnSetAsLastTurns,
      OnGoalsCompletePanelClosed, OnWinPanelSkipped;

  Ref<Camera> uiCamera;
  Ref<RectTransform> mainCanvasTransform;
  Ref<RectTransform> bannerTransform;  ///< The column of moves and goals.
  Ref<SceneObject> pauseButtonContainer;
  Ref<Transform> UIPanelsFather;
  Ref<Text> loseConditionText;
  Ref<LocalizeNonRomanicSelector> levelText;
  Ref<Transform> objectiveInfoViewParent;
  Ref<Transform> coinCounterParent;
  Ref<SceneObject> turnsIndicator;
  Ref<RectTransform> powerUpTileTarget;
  std::vector<Ref<Transform>> characterUiAnchors;
  Ref<ToasterNotification> toasterNotification;
  Shared<AnimationRangeConfig> endGameAnimationsExistingSpecials;
  Shared<AnimationRangeConfig> endGameAnimationsExtraMoveSpecials;
  Ref<ScoreSpawner> scoreSpawner;

  std::vector<Ref<SceneObject>> objectiveInfoViews;  ///< In order of creation.
  std::vector<Ref<AbstractWinCondition>> currentWinConditions;
  std::vector<Ref<BoostUI>> boostUIs;
  bool initialized = false;  ///< The level's first window is open.
  bool isReady = false;      ///< `InitComponent` has run.
  bool turnsPanelIsLocked = false;
  bool avoidWinPopup = false;  ///< A won level returns to the front end without its window.
  bool isInBoostTutorial = false;

  Ref<SceneObject> loseCondition() const { return _loseCondition; }
  Ref<CharacterPowerUp> characterPowerUpUI() const { return _characterPowerupUI; }

  // Set-up, counters and goals.
  void InitComponent();
  /// The place in `objectiveInfoViews` of the first view with that icon, or -1.
  int GetMatchingObjectiveInfoView(std::string_view spriteName) const;
  Ref<SceneObject> GetAppliedGoalFrameParent() const;
  void ForceWipeObjectiveUIs();
  Ref<UICounterPanel> InstantiateUICounterPanel(Shared<UICounterPanelData> panelData);
  Ref<UICounter> CreateNewUICounter(Ref<UICounter> counterTemplate);
  /// The first anchor for a board character's panel that is still free.
  Ref<Transform> GetAnchorAvailable() const;
  void DoShowGameUI(bool quickEntry = false);
  void CancelShowGameUI(bool force = false);
  void DoHideGameUI();
  void SetSettingsButtonVisibility(bool isVisible);
  bool IsInGameSettingsPopoutOpen() const;
  void CloseInGameSettingsPopout();
  void EnablePauseButton() { SetPauseButtonInteractable(true); }
  void DisablePauseButton() { SetPauseButtonInteractable(false); }
  void SimulateOnApplicationPaused() { OnApplicationPause(true); }
  void SimulateOnApplicationUnPaused() { OnApplicationPause(false); }

  // Flyers.
  /// Flies moves that were already granted to the counter, which counts them as they land.
  void SendExtenderMoveFlyers(Vec3 origin, int moves, Action<> callback = {},
                              bool useBezierCurve = false);
  void FireMovesCounterBurst();
  void FireBuyMovesCounterBurst();
  /// From the moves counter to a point of the board.
  void SendSpecialFlyer(Vec3 destination, float duration, Action<Ref<SceneObject>> onFinish);
  void SendCoinFlyer(CoinFlyerType kind, Vec3 origin);

  // The end of the level.
  /// Pays the level's reward, and has the character react to the power pieces that are left.
  void CelebrateWithCoins(CoinFlyerType reward);
  void HandleOnWinGame();
  void HandleOnFreeFallFinished();
  void ExitLevel(Action<> callback, bool pressedNextLevelButton);
  static void ShowEndOfLevelInterstitial();

  // Boosts.
  bool isBoostSelected() const { return bool(selectedBoost); }
  void DeactivateSelectedBoost();
  /// Shows the selected boost's targets on the board; false, doing nothing, when none is selected.
  bool TutorialActivateBoost(const AISearchResult& targets);
  void LockBoostButtons(bool locked);

  // Power-ups.
  void SetCharacterPowerUpCompletionAmount(float amount);
  void AddPowerUpButton(Ref<SceneObject> button, Ref<Text> selectedText, Ref<Animator> animator);
  int GetPowerUpButtonCount() const { return static_cast<int>(powerUpsObjects.size()); }
  Ref<SceneObject> GetPowerUpButton(int index) const;
  static bool IsLockedPowerUp(Ref<SceneObject> button);
  void ActivatePowerUp(int index, bool glow);
  void DeactivatePowerUp(int index) { ApplyPowerUpActivation(index, false); }
  void ApplyPowerUpActivation(int index, bool on);
  void ActivateAllPowerUps();
  void DeactivateAllPowerUps();
  void PlayPowerUpGlowAnimation(int index);
  void StopPowerUpGlowAnimation(int index);
  void ShowPowerUpCancelButton();
  void HidePowerUpCancelButton();
  void DisablePowerUpsInput(ObjectRef sender);
  void EnablePowerUpsInput(ObjectRef sender);
  void ResetPowerUpsInput(ObjectRef sender);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  // Set-up, counters and goals.
  Task<> OpenFirstWindow();
  void ApplySkillTierMoves();
  void InitializeMultipleWinCondition();
  void InitializeBonusRoundUI();
  void FollowEngine();
  void HandleAnimatorObserverChangeState(const std::string& state);
  void HandleOnStartGame();
  void HandleOnShowBoard();
  void HandleOnEndBoard();
  void HandleOnShowObjectiveMatch3Engine();
  void HandleOnBoardShuffleFailed();
  void HandleOnQuitButtonClicked();
  void HandleOnMoveSettled();
  void SetTurnCounterAsLastTurns();
  void SetTurnCounterAsNormal();
  void HandleOnCreateAndInitializeGoalInfo(Ref<AbstractWinCondition> winCond,
                                           const std::string& text, bool usesSendSpecific,
                                           Shared<DestroyTilesPair> tilePair,
                                           Shared<LayerClearPair> layerClearPair);
  void CreateAndInitializeSequenceWinCondUI();
  void CreateAndInitializeGoalFrame(Ref<AbstractWinCondition> winCond, Shared<Sprite> sprite,
                                    std::string text, Shared<DestroyTilesPair> tilePair,
                                    Shared<LayerClearPair> layerClearPair);
  void SetPauseButtonInteractable(bool interactable);

  // Flyers.
  void LandMoveFlyer();
  void CreateCoinCounter();
  void LandCoins(int amount);

  // The end of the level.
  void HandleOnLoseGame();
  bool DelayedShowSoftLosePanel();
  void ShowSoftLosePanel();
  void HandleExtenderOpened();
  void HandleExtenderCloseButtonPressed();
  void HandleExtenderPurchased();
  void HandleOnLoseConditionReachedSolved();
  void HandleOnTryToWinGame();
  void ShowFinishPanelAfterCharacterPowerUp();
  void ShowFinishPanelBeforeFreeFall();
  void HandleOnObjectivesCompletePopupFinished();
  void HandleOnFreeFall();
  void OnFreefallTileCreated(Ref<AbstractTile> tile);
  void HandleOnFreeFallBonusSpawnsFinished();
  void HandleOnSkipButtonPressed();
  int GetRemainingCoinsOnSkip();
  void TransitionToWinPopup();
  void WindowManagerStateChanged(bool ready);
  void TryShowWinPopup();
  void ShowWinPopup();
  void ContinuousPlayMode(Action<> callback);
  Task<> ShowPreLevelPopup(Action<> callback);

  // Boosts.
  void CreateAndInitializeBoosts();
  void CreateBoostButton(const Shared<BoostConfig>& config);
  void HandleOnBoostUIClicked(Ref<BoostUI> button, Shared<InGameBoostConfig> config);
  void SelectBoost(Ref<BoostUI> button);
  void DeselectBoost();
  void ReleaseBoard();
  void ActivateBoostOnBoardStable();
  Routine CheckForBoardToRemainStable();
  void DeactivateBoostOnBoardUnstable();
  void StopFollowingStability();
  void ActivateBoost();
  void HandleBoostOnSpawnEffect();
  void HandleOnBoostPowerUpComplete();
  void HandleOnNewMove();
  void HandleOnStartGameForBoosts(int boardIndex);
  void HandleOnEndBoardForBoosts();
  void HandleOnLockedBoostUIClicked(Shared<BoostConfig> config);

  void CheckForBoostsToRemind();
  void SuggestBoost(std::string_view kind);
  void ClearSuggestedBoost();

  // Power-ups.
  void InitializePowerUps();

  Ref<Button> _settingsButton;
  Ref<CanvasGroup> _settingsCanvasGroup;
  Ref<InGameSettingsPopout> _inGameSettingsPopout;
  Ref<Animator> gameUiAnimator;
  Ref<AnimatorObserver> uiAnimatorObserver;
  std::string animatorIdleState = "Base Layer.UI_Idle";

  Ref<SceneObject> _loseCondition;
  Ref<Animator> _loseConditionAnimator;
  Ref<Transform> _movesCounterTransform;
  Ref<SceneObject> _numberFX, _buyMovesFX;
  /// The flyer of a move added and the burst of the last moves, built when first shown.
  AssetReference _projectileFX, _lowMovesFX;
  Ref<BezierCurveAnimator> _movesBezierCurveAnimator;
  std::string _hudEnergySpawnedAudioKey, _lowMovesAudioKey, _objectivesCompleteAudioKey;
  Ref<AbstractLoseCondition> _followedLoseCondition;
  int movesLeftLastTime = std::numeric_limits<int>::max();
  bool autoUpdateMoves = true;

  Ref<ObjectiveInfoView> _objectiveInfoViewPrefab;
  /// The templates of what only some levels or moments show are built when first shown.
  AssetReference _sequencePanelPrefab, _counterPanelPrefab;
  Ref<CanvasGroup> objectiveInfoViewCanvasGroup;
  std::map<Ref<AbstractWinCondition>, std::vector<Ref<SceneObject>>> goalFramesByWinConditionDict;

  Ref<ObjectiveInfoView> _coinCounterPrefab, coinCounter;
  AssetReference _hudPrizeAnimation;  ///< A `HudPrizeAnimation`.
  Ref<SceneObject> _coinAppearFX;
  float _coinAppearDuration = 0.5f;
  Ref<Button> skipButton;
  float timeToShowSoftLose = 2;
  int skipCoinTotal = 0;  ///< Coins counted for the level's end that have not landed yet.
  bool skipButtonePressed = false;
  bool alreadyShowingEndPanel = false;
  bool haveWon = false;
  bool waitingForWindowManagerToBeReadyToShowWinPopup = false;

  Shared<InventoryService> inventoryService;
  std::vector<Shared<InGameBoostConfig>> _inGameBoostConfigs;
  Ref<Transform> _boostUIParent;
  Ref<BoostUI> _boostUIPrefab, selectedBoost;
  AssetReference _dialogScreen;     ///< A `TutorialDialogScreen`, the tooltip of a locked boost.
  AssetReference _boostReminderFX;  ///< Built when a boost is first suggested.
  Ref<SceneObject> boostReminderEffect;
  std::map<std::string, Ref<BoostPowerUpEffect>> boostPowerUps;  ///< By kind.
  Ref<BoostPowerUpEffect> boostPowerUpEffect;
  std::set<Ref<SceneObject>> boostLockedPopups;
  RoutineHandle _stabilityWait;

  Ref<CharacterPowerUp> _characterPowerupUI;
  std::vector<Ref<SceneObject>> powerUpsObjects;
  std::vector<Ref<Animator>> powerUpsSelectedAnimators;
  std::vector<Ref<Text>> powerUpsSelectedTexts;
  Ref<Button> powerUpsCancelButton;
  std::set<int> powerUpGlowing;
  int powerUpsInputLock = 0;
};

}  // namespace quillmoor
