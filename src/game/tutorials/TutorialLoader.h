#pragma once

#include "game/tutorials/TutorialTrigger.h"

namespace quillmoor {

class TutorialTriggerData;

/// Starts tutorials when their triggers fire.
class TutorialLoader : public Component {
  ENGINE_TYPE(TutorialLoader, Component)

 public:
  /// Keeps the triggers and follows the story world, the levels and the windows that fire them.
  void Init(Shared<TutorialTriggerData> /*triggerData*/) { NotBuiltYet("tutorials"); }
  void AddWindowShownSubscription() { NotBuiltYet("tutorials"); }
  void RemoveWindowShownSubscription() { NotBuiltYet("tutorials"); }
  bool TriggerHasTutorial(const std::string& /*id*/, TutorialTrigger::TriggerType /*type*/) const {
    NotBuiltYet("tutorials");
    return false;
  }
  bool HasUserCompletedExecutedTutorialTrigger(const std::string& /*id*/,
                                               TutorialTrigger::TriggerType /*type*/) const {
    NotBuiltYet("tutorials");
    return false;
  }
  /// Off in builds and tests that run without tutorials.
  bool tutorialLoaderActive = true;

  bool isRunningTutorial() const {
    NotBuiltYet("tutorials");
    return false;
  }
};

}  // namespace quillmoor
