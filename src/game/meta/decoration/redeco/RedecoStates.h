/*
 * Declares the three states of the re-decoration flow and the base they share. RedecoState ties
 * Enable and Disable to entering and leaving, so a simple state like idle need only override those
 * two. The mode state handles its own entry and runs its work as coroutines, with flags that
 * coordinate them. The choice state reports a complete exit to the mode through an event.
 */
#pragma once

#include "game/Game.h"
#include "game/meta/decoration/redeco/RedecoManager.h"
#include "game/startup/states/StateMachine.h"

namespace quillmoor {

class DecoChoiceManager;
class IMetaCameraController;
class WindowLogic;

enum class RedecoStateType { RedecoIdle = 0, RedecoMode = 1, RedecoActive = 2 };

/// A state of the re-decoration flow.
class RedecoState : public State {
 public:
  explicit RedecoState(Ref<RedecoManager> redecoManager) : _redecoManager(redecoManager) {}

  void Enter() override {
    State::Enter();
    Enable();
  }
  // Disable comes before the base exit, the reverse of Enter, so the state undoes its own work
  // first.
  void Exit() override {
    Disable();
    State::Exit();
  }
  virtual RedecoStateType redecoStateType() const = 0;

 protected:
  Ref<RedecoManager> _redecoManager;
};

/// Waits for the re-decoration button.
class IdleRedecoState : public RedecoState {
 public:
  using RedecoState::RedecoState;

  RedecoStateType redecoStateType() const override { return RedecoStateType::RedecoIdle; }
  void Enable() override;
  void Disable() override;
  void RedecoButtonPress();
};

class RedecoActiveRedecoState;

/// The player is re-decorating: the room's other interface steps aside and every spot that can
/// change shows a bubble.
class DisplayPoisRedecoState : public RedecoState {
 public:
  explicit DisplayPoisRedecoState(Ref<RedecoManager> redecoManager);

  RedecoStateType redecoStateType() const override { return RedecoStateType::RedecoMode; }
  void Enter() override;
  void Enable() override;
  void Disable() override;
  void OnExitPress();
  void OnRedecoActionStarted(Shared<RedecoManager::PoiBubbleQuestDataBridge> bridge);
  // The source is passed along so that the handler can unsubscribe from it.
  void RedecoActiveRedecoStateOnOnCompletelyExitRedecoFlow(Shared<RedecoActiveRedecoState> source);

 private:
  Task<> SetupState();
  Task<> EnableState();
  Task<> DisableState();
  Task<> TearDownState();
  Task<> SetupButtons();
  Task<> DisableButtons();
  void SendAnalytics();
  bool IsOnStack() const;

  Ref<IMetaCameraController> _metaCameraController;
  // True while a setup or teardown coroutine runs; exit presses and bubble taps are ignored until
  // it clears.
  bool _isStateLocked = false;
  // Turns false once, when the exit button's teardown is done, and is not set back: an instance
  // serves a single run of the mode.
  bool _canDisableButtons = true;
  Ref<WindowLogic> _activeWindowLogic;
  // Set when a choice ends the whole flow, so coroutines still under way neither rebuild the mode
  // nor show the manager again.
  bool _hardExitRedecoFlow = false;
};

/// Moves to the picked spot and opens the choice window for it.
class RedecoActiveRedecoState : public RedecoState {
 public:
  RedecoActiveRedecoState(Ref<RedecoManager> redecoManager, Shared<DecoQuestion> targetQuestion);

  RedecoStateType redecoStateType() const override { return RedecoStateType::RedecoActive; }
  void Enter() override;
  void ShowDecoWindow();
  void OnRedecoAccept(Shared<DecoChoice> newContext, Shared<DecoChoice> originalContext);
  void OnRedecoCancel();

  // Raised after this state has popped itself, when its window closed without accept or cancel.
  Event<Shared<RedecoActiveRedecoState>> OnCompletelyExitRedecoFlow;

 private:
  Task<> OpenDecoWindow(ChapterType chapterType);
  void LogAnalyticsForResult(const std::string& result);
  void LogRedecoAnalytics(const Shared<DecoChoice>& newChoice,
                          const Shared<DecoChoice>& originalChoice);

  Shared<DecoQuestion> _targetQuestion;
  Ref<DecoChoiceManager> _activeDecoChoiceManager;
  // Makes accept and cancel exclusive: whichever runs first sets it, and the other returns at
  // once.
  bool _hasExecutedAction = false;
};

}  // namespace quillmoor
