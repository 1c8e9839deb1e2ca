#pragma once

#include "game/Game.h"
#include "game/startup/states/StateMachine.h"

namespace quillmoor {

class IMetaCameraController;
class PoiManager;

/// A state of a quest's state machine.
class QuestState : public State {
 public:
  explicit QuestState(Ref<Quest> owner) : _owner(owner) {}

  Ref<Quest> owner() const { return _owner; }

 protected:
  Ref<Quest> _owner;
};

/// The bubble waits for a tap; "Select" may first move the camera to the trigger.
class IntroQuestState : public QuestState {
 public:
  explicit IntroQuestState(Ref<Quest> owner);

  void Enter() override;
  void Exit() override;

 private:
  void MarkerOnPoiBubbleAction(std::string action);
  Routine CompleteMove(float duration);
  void MoveToNextState();

  Ref<IMetaCameraController> _metaCameraController;
};

/// The confirm look: the price, "Accept" and the cancel button.
class EditModeQuestState : public QuestState {
 public:
  using QuestState::QuestState;

  void Enter() override;
  void Exit() override;

 private:
  void OnOnPoiBubbleMarkerAction(std::string action);
  void MoveToNextState();
  void OnPoiCancelButton();
  void OnStarsClicked();

  Ref<PoiManager> _poiManager;
};

/// Too few stars: the store's popup, then back to the bubble.
class NotEnoughStarsQuestState : public QuestState {
 public:
  using QuestState::QuestState;

  void Enter() override;
  void Exit() override;

 private:
  void OnEntered(Shared<State> state);
  void OnWindowClosed(const std::string& windowId);
};

/// Enough stars: the bubble leads into the cinematic; the stars are taken on completion.
class EnoughStarsQuestState : public QuestState {
 public:
  using QuestState::QuestState;

  void Enter() override;
  void Exit() override;

 private:
  void OnPushed(Shared<State> state);
  void OnTransitionToCinematicCompleted();
};

/// The completion; each kind plays its own and ends in the quest's `FinishCompleteQuest`.
class CompleteQuestState : public QuestState {
 public:
  using QuestState::QuestState;

  /// Restores the top HUD and clears the quest's resources.
  void Exit() override;
};

/// A cancel: the camera, the stars counter and the bubble are put back, then `Intro` again.
class ResetQuestState : public QuestState {
 public:
  using QuestState::QuestState;

  void Enter() override;
  void Exit() override;

 private:
  void OnPushed(Shared<State> state);
};

}  // namespace quillmoor
