/*
 * Answers both press conditions from the present touches and the window manager's current popup,
 * and keeps no state between presses.
 */
#include "game/ui/windows/input/InputRestriction.h"

#include "engine/input/Input.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

bool MultitouchRestriction::CheckRestriction() const { return Input::Touches().size() < 2; }

bool PopUpOpenRestriction::CheckRestriction() const {
  return !WindowManager::Instance()->currentPopup;
}

}  // namespace quillmoor
