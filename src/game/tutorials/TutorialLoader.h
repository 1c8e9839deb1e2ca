#pragma once

#include "game/tutorials/TutorialTrigger.h"

namespace quillmoor {

/// Starts tutorials when their triggers fire.
class TutorialLoader : public Component {
  ENGINE_TYPE(TutorialLoader, Component)

 public:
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
