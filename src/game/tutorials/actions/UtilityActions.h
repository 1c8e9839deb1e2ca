/*
 * Declares the records and controllers for small tutorial steps that wait, leave a note, send an
 * analytics event or change how the tutorial system lives across scene loads. The waiting step
 * needs a routine because it ends later; the others call OnComplete before their Run returns and
 * keep no state between calls.
 */
#pragma once

#include "game/tutorials/core/TutorialControllers.h"

namespace quillmoor {

class ZuraTutorialStepData;

class WaitForSecondsTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(WaitForSecondsTutorialActionData, TutorialActionData)

 public:
  float seconds = 0;  ///< Of game time.
};

/// An author's note in a tutorial; it does nothing.
class ConsoleLogTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(ConsoleLogTutorialActionData, TutorialActionData)

 public:
  std::string logText;
};

class SendZuraEventTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(SendZuraEventTutorialActionData, TutorialActionData)

 public:
  Shared<ZuraTutorialStepData> stepData;
};

/// Keeps the running tutorial across scene loads, or binds it to the scene again.
class DontDestroyTutorialSystemOnLoadSetterTutorialActionData : public TutorialActionData {
  ENGINE_TYPE(DontDestroyTutorialSystemOnLoadSetterTutorialActionData, TutorialActionData)

 public:
  // False is an order too: it moves the tutorial system back into the active scene.
  bool markAsDontDestroyOnLoad = false;
};

class WaitForSecondsTutorialActionController : public TutorialActionController {
  ENGINE_TYPE(WaitForSecondsTutorialActionController, TutorialActionController)

 public:
  void Run(Shared<TutorialActionData> actionData) override;

 private:
  // Takes the seconds by value, so the routine needs no record after Run returns.
  Routine Wait(float seconds);
};

class ConsoleLogTutorialActionController : public TutorialActionController {
  ENGINE_TYPE(ConsoleLogTutorialActionController, TutorialActionController)

 public:
  // Leaves the record unread, so even a null one completes the step.
  void Run(Shared<TutorialActionData>) override { OnComplete(); }
};

QUILLMOOR_TUTORIAL_ACTION(SendZuraEventTutorialActionController, TutorialActionController)
QUILLMOOR_TUTORIAL_ACTION(DontDestroyTutorialSystemOnLoadSetterTutorialActionController,
                          TutorialActionController)

}  // namespace quillmoor
