#pragma once

#include "game/Game.h"

namespace quillmoor {

struct TargetMatch;

/// Names the match that a sequence goal asks for next.
class SequenceWinCondUI : public Component {
  ENGINE_TYPE(SequenceWinCondUI, Component)

 public:
  void InitComponent();

 protected:
  void Awake() override;

 private:
  void HandleOnNewTargetMatch(TargetMatch target);
  void HandleOnTargetMatchFinished();
  void HandleOnAllTargetsFinished();

  Ref<Text> text;
};

}  // namespace quillmoor
