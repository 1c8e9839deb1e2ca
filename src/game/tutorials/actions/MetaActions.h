#pragma once

#include "game/tutorials/actions/ScreenActions.h"

namespace quillmoor {

class InWorldItemUITracker;
class QuestData;

/// Glides the room's camera to a quest's bubble, lifts the bubble above the scrim and points at it.
class HighlightPoiBubbleTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(HighlightPoiBubbleTutorialActionData, TutorialActionData)

 public:
  Shared<QuestData> questDataForPoi;
  bool panToPoi = true;
  TutorialArrow::Direction arrowDirection = TutorialArrow::Direction::Left;
  Vec3 arrowOffset{};
};

class HighlightPoiBubbleTutorialActionController : public TutorialActionController {
  ENGINE_TYPE(HighlightPoiBubbleTutorialActionController, TutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;
  DestroyBehavior destroyBehavior() const override { return DestroyBehavior::AfterRequirementMet; }

 protected:
  void CleanUp() override;

 private:
  Task<> Highlight(Shared<HighlightPoiBubbleTutorialActionData> data);

  Ref<TutorialArrowController> _arrowController;
  Ref<InWorldItemUITracker> _questPoiInWorldItemUiTracker;
  bool _touchesOff = false;
};

}  // namespace quillmoor
