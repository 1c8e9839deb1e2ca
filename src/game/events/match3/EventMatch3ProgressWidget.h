#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A live event's progress, on the screens around a level.
class EventMatch3ProgressWidget : public Component {
 public:
  Event<> OnWidgetClicked;

  void PlayShowAnimation() { NotBuiltYet("events"); }
  void PlayHideAnimation() { NotBuiltYet("events"); }
  void Cleanup() { NotBuiltYet("events"); }
};

}  // namespace quillmoor
