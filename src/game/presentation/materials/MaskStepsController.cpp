/*
 * Shows mask steps cumulatively and hides them again, walking the list from its front.
 */
#include "game/presentation/materials/MaskStepsController.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(MaskStep) { ENGINE_METHODS(PlayStep, StopStep); }

ENGINE_DESCRIBE(MaskStepsController) {
  ENGINE_FIELDS(steps);
  ENGINE_METHODS(PlayStep, PlayAllSteps, StopAllSteps);
}

void MaskStepsController::PlayStep(int stepNumber) {
  // PlayStep(1) shows slots 0 and 1. PlayAllSteps passes one past the last index, which the size
  // check absorbs.
  for (int i = 0; i <= stepNumber && i < std::ssize(steps) && steps[i]; ++i) steps[i]->PlayStep();
}

void MaskStepsController::StopAllSteps() {
  for (size_t i = 0; i < steps.size() && steps[i]; ++i) steps[i]->StopStep();
}

}  // namespace quillmoor
