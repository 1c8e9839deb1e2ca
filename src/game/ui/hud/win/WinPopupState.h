#pragma once

#include "game/startup/states/StateMachine.h"

namespace quillmoor {

class WinPanelWindowLogic;

/// One step of the win panel's ending. It calls the panel's `UpdateState` when it is done.
class WinPopupState : public State {
 public:
  using Queue = std::deque<Shared<WinPopupState>>;

  explicit WinPopupState(Ref<WinPanelWindowLogic> popup) : _popup(popup) {}

 protected:
  Ref<WinPanelWindowLogic> _popup;
};

}  // namespace quillmoor
