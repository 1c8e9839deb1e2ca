/*
 * Writes the panel's text and starts its "Exit" animation, and describes OnExitAnimationComplete
 * to the engine so that it can be reached by name.
 */
#include "game/tutorials/dialog/TutorialDialogScreen.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

ENGINE_DESCRIBE(TutorialDialogScreen) {
  ENGINE_FIELDS(_text, _animator);
  ENGINE_METHODS(OnExitAnimationComplete);
}

void TutorialDialogScreen::SetText(const std::string& text) { _text->SetText(text); }

void TutorialDialogScreen::PlayExitAnimation() { _animator->Play("Exit"); }

}  // namespace quillmoor
