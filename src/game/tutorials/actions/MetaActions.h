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

/// Starts a level of a map straight from the village.
class GoToMatch3TutorialActionData : public TutorialActionData {
  ENGINE_TYPE(GoToMatch3TutorialActionData, TutorialActionData)

 public:
  std::string targetLevel;  ///< Not read.
  std::string chapterName;  ///< Empty: the map in the shared context.
  int levelNumber = 0;      ///< From 1; 0 keeps the context's.
  bool sendRoundStartZuraCall = false;
};

class GoToMatch3TutorialActionController : public TutorialActionController {
  ENGINE_TYPE(GoToMatch3TutorialActionController, TutorialActionController)

 public:
  static constexpr char MetaToMatch3StingerAudioKey[] = "M3_MetaToMatch";

  void Run(Shared<TutorialActionData> actionData) override;

 private:
  Task<> Launch(Shared<GoToMatch3TutorialActionData> data);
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
