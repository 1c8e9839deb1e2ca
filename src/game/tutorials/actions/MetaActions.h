#pragma once

#include "game/startup/assets/AssetReferences.h"
#include "game/tutorials/actions/ScreenActions.h"

namespace quillmoor {

class CinematicManager;
class InWorldItemUITracker;
class MetaGameDecoChoiceViewConfigurator;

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

/// Lifts the open decoration window's choices above the scrim, then its Accept button once the
/// player has tried a look.
class SetupDecoChoiceTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(SetupDecoChoiceTutorialActionData, TutorialActionData)
};

/// Plays a quest's cinematic and waits for its end.
class ExecuteCinematicTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(ExecuteCinematicTutorialActionData, TutorialActionData)

 public:
  AssetReferenceCinematicQuestData assetReferenceCinematicQuestData;
};

/// Points the shared level context at a level, without starting it, and records it as the map's
/// progress.
class ResetMatch3BlackBoardData : public TutorialActionData {
  ENGINE_TYPE(ResetMatch3BlackBoardData, TutorialActionData)

 public:
  std::string targetLevel;  ///< The level file to load; empty keeps the context's.
  std::string chapterName;  ///< Empty keeps the context's map.
  int levelNumber = -1;     ///< From 1; -1 keeps the context's.
};

class GoToMatch3TutorialActionController : public TutorialActionController {
  ENGINE_TYPE(GoToMatch3TutorialActionController, TutorialActionController)

 public:
  static constexpr char MetaToMatch3StingerAudioKey[] = "M3_MetaToMatch";

  void Run(Shared<TutorialActionData> actionData) override;

 private:
  Task<> Launch(Shared<GoToMatch3TutorialActionData> data);
};

class HighlightPoiBubbleTutorialActionController : public HeldTutorialActionController {
  ENGINE_TYPE(HighlightPoiBubbleTutorialActionController, HeldTutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;

 protected:
  void CleanUp() override;

 private:
  Task<> Highlight(Shared<HighlightPoiBubbleTutorialActionData> data);

  Ref<TutorialArrowController> _arrowController;
  Ref<InWorldItemUITracker> _questPoiInWorldItemUiTracker;
  bool _touchesOff = false;
};

class SetupDecoChoiceTutorialActionController : public HeldTutorialActionController {
  ENGINE_TYPE(SetupDecoChoiceTutorialActionController, HeldTutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;

 private:
  /// The open choice window, whose accept button is lifted once a choice is made.
  Ref<MetaGameDecoChoiceViewConfigurator> _decoWindow;
};

class ExecuteCinematicTutorialActionController : public TutorialActionController {
  ENGINE_TYPE(ExecuteCinematicTutorialActionController, TutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;

 protected:
  void CleanUp() override;

 private:
  Task<> Execute(Shared<ExecuteCinematicTutorialActionData> data);
  void OnCinematicSpawned(Ref<Cinematic> cinematic);
  void OnCinematicEnded();
  void Finish();

  Shared<ExecuteCinematicTutorialActionData> _data;
  Ref<CinematicManager> _cinematicManager;
  bool _loaded = false;
};

class ResetMatch3BlackBoardController : public TutorialActionController {
  ENGINE_TYPE(ResetMatch3BlackBoardController, TutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;

 private:
  Task<> Reset(Shared<ResetMatch3BlackBoardData> data);
};

}  // namespace quillmoor
