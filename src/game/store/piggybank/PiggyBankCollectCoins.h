/*
 * Declares the parts of the coin collection scene: an inner window that runs the animation, an
 * outer window that hosts it, and a controller that carries one showing from load to destruction.
 * The inner window is set up first, then hosted, then started. It signals its end with an event
 * and does not know its host.
 */
#pragma once

#include "game/Game.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class AnimationFirstFrameSetup;
class Counter;
class PiggyBankService;
class PiggyBankStageComponentsViewConfigurator;
class PiggyBankStageConfig;

// Moves forward only, until Setup resets it: NotPlaying to Playing to Finished, or straight to
// Finished when the bank was already full.
enum class CollectionAnimationState { NotPlaying, Playing, Finished };

/// After a won level: the level's coins fly into the pig, which fills, changes stage or is full.
/// Its clips call `StartCountingUp`, `AttemptToMoveToNextStage` and `OnReadyForExit`.
class PiggyBankMatch3CoinsCollectPopupInner : public Component {
  ENGINE_TYPE(PiggyBankMatch3CoinsCollectPopupInner, Component)

 public:
  Event<> OnCompleteExit;

  void Setup(int lastCoinCount, int currentCoinCount,
             Shared<PiggyBankStageConfig> piggyBankLastCompletionStage,
             Shared<PiggyBankStageConfig> piggyBankCompletionStage);
  void ExecuteCollectionFlow();
  void StartCountingUp();
  void AttemptToMoveToNextStage();
  void OnReadyForExit() { OnCompleteExit(); }
  void OnCounterAnimationComplete(Ref<Counter> counter);

 private:
  bool IsCurrentFull() const;

  std::string _fullContentLocKey;
  Ref<Text> _coinCounterText;
  Ref<Counter> _counter;
  float _coinCounterDuration = 0.5f;
  Ref<AnimationFirstFrameSetup> _animationFirstFrameSetup;
  Ref<Animator> _collectionFlowAnimator;
  std::string _playFillUpFlowTrigger, _playIsFullFlowTrigger, _playSwitchStateTrigger,
      _playBezierAnimationFlowCompleted;
  Ref<PiggyBankStageComponentsViewConfigurator> _previousStageComponentsViewConfigurator;
  Ref<PiggyBankStageComponentsViewConfigurator> _currentStageComponentsViewConfigurator;
  std::string _piggyBankFillUpAudio, _piggyBankFullAudio;
  CollectionAnimationState _counterAnimationState = CollectionAnimationState::NotPlaying;
  // The current total is the target that the counter runs to.
  int _lastCoinCount = 0, _currentCoinCount = 0;
  // Either may be null when its total lies below the bank's first stage; comparisons treat that as
  // NotEnough.
  Shared<PiggyBankStageConfig> _piggyBankLastCompletionStage, _piggyBankCompletionStage;
};

class PiggyBankMatch3CoinsCollectPopup : public NivoraWindowLogic {
  ENGINE_TYPE(PiggyBankMatch3CoinsCollectPopup, NivoraWindowLogic)

 public:
  // The key under which the controller passes the inner window and WindowPreShow looks it up; both
  // sides must use it.
  static constexpr char INNER_WINDOW[] = "InnerWindow";

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowPreHide(Ref<Window> window, bool forward) override;

 private:
  float _forwardPosition = -500;
  // Taken from the window's parameters in WindowPreShow. The controller destroys the object, not
  // this window.
  Ref<PiggyBankMatch3CoinsCollectPopupInner> _innerWindow;
};

/// One run of the collection window.
class PiggyBankMatch3CollectCoinsController : public Object {
 public:
  static constexpr char PIGGY_BANK_MATCH_3_COLLECTION_VIEW[] = "PiggyBankMatch3CoinsCollectPopup";

  // The service must not be null, as DisplayWindow uses it without a test.
  explicit PiggyBankMatch3CollectCoinsController(Shared<PiggyBankService> piggyBankService)
      : _piggyBankService(std::move(piggyBankService)) {}

  /// Ends once the window has begun to close and its inner window is gone.
  Task<> DisplayWindow();

 private:
  Ref<Window> _piggyBankMatch3CoinsCollectWindow;
  Shared<PiggyBankService> _piggyBankService;
};

}  // namespace quillmoor
