#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Sets a trigger of the animator beside it once the loading screen has gone, or after a time-out
/// when there is none.
class TriggerOnLoadedScreen final : public Component {
  ENGINE_TYPE(TriggerOnLoadedScreen, Component)

 public:
  std::string trigger;
  float waitTimeOut = 1;

  void DoTrigger();

 protected:
  void Start() override;
};

}  // namespace quillmoor
