/*
 * Gives the win panel's event methods bodies that pass "hud" to `NotBuiltYet`, or return an empty
 * routine.
 */
#include "game/ui/hud/win/WinPanelWindowLogic.h"

namespace quillmoor {

void WinPanelWindowLogic::InitEventUi() { NotBuiltYet("hud"); }
void WinPanelWindowLogic::AnimateEventProgress() { NotBuiltYet("hud"); }
void WinPanelWindowLogic::CollectEventCounters() { NotBuiltYet("hud"); }
Routine WinPanelWindowLogic::ChangeCounters() { return {}; }

}  // namespace quillmoor
