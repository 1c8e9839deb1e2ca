#pragma once

#include "game/tutorials/actions/BoardActions.h"

namespace quillmoor {

/// Forces the tagged elements on or off, and may hold them so.
class ChangeGameObjectActiveStateTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(ChangeGameObjectActiveStateTutorialActionData, TutorialActionData)

 public:
  Shared<UIElementTag> uiElementsTag;
  bool activeState = true;
  bool lockState = false;
};

/// Holds the quests: none starts while the player is guided.
class StopQuestManagerTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(StopQuestManagerTutorialActionData, TutorialActionData)
};

/// Marks a step about the room's decoration; it shows nothing of its own, so the step goes on.
class HighlightDecorationTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(HighlightDecorationTutorialActionData, TutorialActionData)
};

/// Opens the scrim over the cells on both sides of every wall.
class ScrimBoardSeamsByTypeTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(ScrimBoardSeamsByTypeTutorialActionData, TutorialActionData)
};

QUILLMOOR_TUTORIAL_ACTION(ChangeGameObjectActiveStateTutorialActionController,
                          TutorialActionController)
QUILLMOOR_TUTORIAL_ACTION(StopQuestManagerTutorialActionController, TutorialActionController)

class HighlightDecorationTutorialActionController : public TutorialActionController {
  ENGINE_TYPE(HighlightDecorationTutorialActionController, TutorialActionController)

 public:
  void Run(Shared<TutorialActionData>) override { OnComplete(); }
};

QUILLMOOR_SCRIM_CELLS_ACTION(ScrimBoardSeamsByTypeTutorialActionController)

}  // namespace quillmoor
