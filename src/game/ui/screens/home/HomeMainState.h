#pragma once

#include "game/Game.h"
#include "game/startup/states/StateMachine.h"

namespace quillmoor {

/// The main scene at rest. Entering it asks once for the cloud copy of the save, which may lead
/// to the chooser between two copies.
class HomeMainState : public State {
 public:
  void Enter() override;

 private:
  bool _hasRequestedMemoryCardFromPlayfab = false;
};

}  // namespace quillmoor
