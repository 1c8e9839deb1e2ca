#pragma once

#include "game/Game.h"

namespace quillmoor {

/// One piece of a mask that is revealed bit by bit.
class MaskStep final : public Component {
  ENGINE_TYPE(MaskStep, Component)

 public:
  void PlayStep() { sceneObject->SetActive(true); }
  void StopStep() { sceneObject->SetActive(false); }
};

/// Reveals a mask's steps from animation events. An empty slot ends the list.
class MaskStepsController final : public Component {
  ENGINE_TYPE(MaskStepsController, Component)

 public:
  std::vector<Ref<MaskStep>> steps;

  /// Plays every step up to and including that one.
  void PlayStep(int stepNumber);
  void PlayAllSteps() { PlayStep(int(steps.size())); }
  void StopAllSteps();

 protected:
  void Awake() override { StopAllSteps(); }
};

}  // namespace quillmoor
