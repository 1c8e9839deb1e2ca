#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A live event's meter on a screen around a level, as that screen shows and hides it.
class LiveEventMeter : public Component {
  ENGINE_TYPE(LiveEventMeter, Component)

 public:
  virtual void Cleanup() {}
  virtual void PlayShowAnimation() {}
  virtual void PlayHideAnimation() {}
};

}  // namespace quillmoor
