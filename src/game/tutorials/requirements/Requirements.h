#pragma once

#include "game/tutorials/core/TutorialControllers.h"

namespace quillmoor {

class Window;

// What ends a step. Each data kind is met by the controller of its name.

/// Met by the dialog's button of that name.
class PressButtonToContinueTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(PressButtonToContinueTutorialRequirementData, TutorialRequirementData)

 public:
  std::string buttonName = "Continue";
};

class PressToContinueTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(PressToContinueTutorialRequirementData, TutorialRequirementData)
};

class PressUIElementTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(PressUIElementTutorialRequirementData, TutorialRequirementData)

 public:
  Shared<UIElementTag> tagToClick;
};

/// The control can be pressed to go on, without doing what it does.
class IgnoreButtonPressToContinueTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(IgnoreButtonPressToContinueTutorialRequirementData, TutorialRequirementData)

 public:
  Shared<UIElementTag> tagToClick;
  std::string gameObjectToClick;
};

class MakeMatchTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(MakeMatchTutorialRequirementData, TutorialRequirementData)
};

class MakeMatchWithTileTypeTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(MakeMatchWithTileTypeTutorialRequirementData, TutorialRequirementData)

 public:
  std::vector<int> acceptableTypes;
};

class SwipeTilesTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(SwipeTilesTutorialRequirementData, TutorialRequirementData)

 public:
  std::vector<int> acceptableTileTypes;
};

class SwipeSpecialTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(SwipeSpecialTutorialRequirementData, TutorialRequirementData)

 public:
  std::vector<int> acceptableTileTypes;
};

class DoubleTapTileTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(DoubleTapTileTutorialRequirementData, TutorialRequirementData)
};

class ActivateInLevelBoostTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(ActivateInLevelBoostTutorialRequirementData, TutorialRequirementData)
};

class WaitForStableBoardTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(WaitForStableBoardTutorialRequirementData, TutorialRequirementData)
};

class Match3LoadedTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(Match3LoadedTutorialRequirementData, TutorialRequirementData)

 public:
  enum class LoadedStep { OnLevelPreLoaded, OnLevelLoaded, OnStartGame, OnPlayingGame };

  LoadedStep loadedStep = LoadedStep::OnPlayingGame;
  std::string levelId;
};

class WindowShownTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(WindowShownTutorialRequirementData, TutorialRequirementData)

 public:
  enum class WindowShownState { WindowShown, WindowPreShown, PreNavigateToWindow };

  std::string windowId;
  WindowShownState windowShownState = WindowShownState::WindowShown;
};

class HideWindowTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(HideWindowTutorialRequirementData, TutorialRequirementData)

 public:
  std::string windowId;
};

class WindowPreHideTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(WindowPreHideTutorialRequirementData, TutorialRequirementData)

 public:
  std::string windowId;
};

/// Met once the board of that index, counted from 0, is in play.
class WaitForBoardTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(WaitForBoardTutorialRequirementData, TutorialRequirementData)

 public:
  int boardIndex = 0;
};

class WaitForUITagToBecomeActiveRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(WaitForUITagToBecomeActiveRequirementData, TutorialRequirementData)

 public:
  Shared<UIElementTag> uiElementTag;
};

class CinematicCompletedTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(CinematicCompletedTutorialRequirementData, TutorialRequirementData)
};

class QuestCompletedTutorialRequirementData : public TutorialRequirementData {
  ENGINE_TYPE(QuestCompletedTutorialRequirementData, TutorialRequirementData)

 public:
  Shared<QuestData> RequiredQuestData;
};

/// A controller that waits for one event and reports once. What it listens to through
/// `_listeners` is taken off when it is met or let go.
class OneEventTutorialRequirementController : public TutorialRequirementController {
  ENGINE_TYPE(OneEventTutorialRequirementController, TutorialRequirementController)

 protected:
  /// Stops listening, then reports.
  void Meet();
  /// The same for the board's kinds, once the scripted board has let its pieces go.
  void MeetFreeingBoard();
  /// Met when a class-wide event is raised.
  template <class... Args>
  void MeetOn(Event<Args...>& event) {
    _listeners.Add(this, event, [this] { Meet(); });
  }
  /// Met when an event of `source` is raised; false without a source.
  template <class Source, class Member>
  bool MeetOn(const Source& source, Member member) {
    return _listeners.Add(this, source, member, [this] { Meet(); });
  }
  void CleanUp() override { StopListening(); }
  /// What else the kind puts back when it stops.
  virtual void StopListening() {}

 private:
  bool _met = false;
};

/// Declares the requirement kind `Name`, met by one event, whose whole work is `StartListening`;
/// its file defines `Name::StartListening` and describes the class.
#define QUILLMOOR_ONE_EVENT_REQUIREMENT(Name)                           \
  class Name : public OneEventTutorialRequirementController {           \
    ENGINE_TYPE(Name, OneEventTutorialRequirementController)            \
                                                                        \
   public:                                                              \
    void StartListening(Shared<TutorialRequirementData> data) override; \
  };

class PressButtonToContinueTutorialRequirementController
    : public OneEventTutorialRequirementController {
  ENGINE_TYPE(PressButtonToContinueTutorialRequirementController,
              OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;
  void OnTutorialActionEvent(Shared<TutorialActionEvent> event) override;

 private:
  std::string _buttonName = "Continue";
};

class PressToContinueTutorialRequirementController : public OneEventTutorialRequirementController {
  ENGINE_TYPE(PressToContinueTutorialRequirementController, OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override { _listening = true; }

 protected:
  void Update() override;

 private:
  bool _listening = false;
  int _frames = 0;
};

QUILLMOOR_ONE_EVENT_REQUIREMENT(PressUIElementTutorialRequirementController)

/// Turns the control's own actions off while it waits, and back on when it stops, met or not.
class IgnoreButtonPressToContinueTutorialRequirementController
    : public OneEventTutorialRequirementController {
  ENGINE_TYPE(IgnoreButtonPressToContinueTutorialRequirementController,
              OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;

 protected:
  void StopListening() override;

 private:
  std::vector<Ref<Component>> _inputEngineActions;
  std::vector<std::pair<Ref<Component>, bool>> _toggleButtons;
};

QUILLMOOR_ONE_EVENT_REQUIREMENT(MakeMatchTutorialRequirementController)
QUILLMOOR_ONE_EVENT_REQUIREMENT(MakeMatchWithTileTypeTutorialRequirementController)
QUILLMOOR_ONE_EVENT_REQUIREMENT(SwipeTilesTutorialRequirementController)
QUILLMOOR_ONE_EVENT_REQUIREMENT(SwipeSpecialTutorialRequirementController)
QUILLMOOR_ONE_EVENT_REQUIREMENT(DoubleTapTileTutorialRequirementController)
QUILLMOOR_ONE_EVENT_REQUIREMENT(ActivateInLevelBoostTutorialRequirementController)
QUILLMOOR_ONE_EVENT_REQUIREMENT(WaitForStableBoardTutorialRequirementController)
QUILLMOOR_ONE_EVENT_REQUIREMENT(Match3LoadedTutorialRequirementController)
QUILLMOOR_ONE_EVENT_REQUIREMENT(WindowShownTutorialRequirementController)

/// Met when the window of that id begins to close.
class HideWindowTutorialRequirementController : public OneEventTutorialRequirementController {
  ENGINE_TYPE(HideWindowTutorialRequirementController, OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;

 protected:
  void Follow(std::string windowId);
};

class WindowPreHideTutorialRequirementController : public HideWindowTutorialRequirementController {
  ENGINE_TYPE(WindowPreHideTutorialRequirementController, HideWindowTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;
};

class WaitForBoardTutorialRequirementController : public OneEventTutorialRequirementController {
  ENGINE_TYPE(WaitForBoardTutorialRequirementController, OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;

 private:
  void OnStartGame(int boardIndex);

  int _boardIndex = 0;
};

QUILLMOOR_ONE_EVENT_REQUIREMENT(WaitForUITagToBecomeActiveRequirementController)
QUILLMOOR_ONE_EVENT_REQUIREMENT(CinematicCompletedTutorialRequirementController)

class QuestCompletedTutorialRequirementController : public OneEventTutorialRequirementController {
  ENGINE_TYPE(QuestCompletedTutorialRequirementController, OneEventTutorialRequirementController)

 public:
  void StartListening(Shared<TutorialRequirementData> data) override;

 private:
  void Check();

  Shared<QuestData> _questData;
};

}  // namespace quillmoor
