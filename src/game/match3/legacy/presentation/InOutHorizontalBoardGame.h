#pragma once

#include "engine/animation/Curve.h"
#include "game/Game.h"

namespace quillmoor {

/// Slides boards in from the right and out to the left, in levels that change boards by scrolling.
class InOutHorizontalBoardGame : public Component {
  ENGINE_TYPE(InOutHorizontalBoardGame, Component)

 public:
  static constexpr float ANIMATION_MOVE_AMOUNT = 20;

  Curve ease;  ///< Of the way in.

 protected:
  void Awake() override;

 private:
  void Show(float delay, float duration);
  void Hide(float delay, float duration);
};

}  // namespace quillmoor
