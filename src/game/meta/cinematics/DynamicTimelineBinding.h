#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Binds a timeline's tracks to scene objects by name.
class DynamicTimelineBinding : public Component {
  ENGINE_TYPE(DynamicTimelineBinding, Component)

 public:
  void BindTimelineTracks() { NotBuiltYet("cinematics"); }
};

}  // namespace quillmoor
