#pragma once

#include "game/tutorials/core/TutorialControllers.h"

namespace quillmoor {

enum class VastmarkEstateTutorialSteps {
  loadVastmarkEstate,
  showVastmarkEstateIntroMessage,
  showVastmarkEstateIntroStoreFront,
  showVastmarkEstateStoreFrontPrize,
  blockVastmarkEstateNavigationScrolling,
  unblockVastmarkEstateNavigationScrolling,
  hideVastmarkEstateStoreFrontPrize,
};

enum class OffMapTutorialSteps {
  moveToTop,
  showWelcomeAndFinalPrizeMessage,
  moveToBottom,
  showLivesMessage,
  lockInput,
};

/// One step of the estate's guide: loading the estate, its letter or its store front, the store
/// front's prize tooltips, or the estate list held still.
class VastmarkEstateStoreFrontTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(VastmarkEstateStoreFrontTutorialActionData, TutorialActionData)

 public:
  VastmarkEstateTutorialSteps vastmarkEstateTutorialStep =
      VastmarkEstateTutorialSteps::loadVastmarkEstate;
};

/// One step of the journey's guide: its map scrolled to the top or to the first chest, or the
/// welcome and lives messages.
class OffMapTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(OffMapTutorialActionData, TutorialActionData)

 public:
  OffMapTutorialSteps offMapTutorialStep = OffMapTutorialSteps::showWelcomeAndFinalPrizeMessage;
};

class VastmarkEstateStoreFrontTutorialActionController : public TutorialActionController {
  ENGINE_TYPE(VastmarkEstateStoreFrontTutorialActionController, TutorialActionController)

 public:
  static constexpr char VASTMARK_ESTATE_SECTION_NAME[] = "VESection";
  static constexpr char VASTMARK_ESTATE_SECTION_1[] = "VESection1";
  static constexpr char VASTMARK_ESTATE_SECTION_2[] = "VESection2";

  void Run(Shared<TutorialActionData> actionData) override;

 private:
  static Task<> LoadVastmarkEstate();
  Task<> PlayIntro(bool storeFront);
};

class OffMapTutorialActionController : public HeldTutorialActionController {
  ENGINE_TYPE(OffMapTutorialActionController, HeldTutorialActionController)

 public:
  static constexpr char WELCOME_KEY[] = "tutorial_event.off_map_welcome";
  static constexpr char LIVES_KEY[] = "tutorial_event.off_map_lives";

  void Run(Shared<TutorialActionData> actionData) override;

 protected:
  void CleanUp() override;

 private:
  Task<> Scroll(bool toTop);
  Task<> ShowWelcome();
  void ShowMessage(std::string text);
  void OnButtonPressed(Ref<TutorialDialogScreen> screen, std::string buttonName);

  Shared<OffMapTutorialActionData> _data;
  Ref<TutorialDialogScreen> _screen;
  bool _scrolling = false;
};

}  // namespace quillmoor
