#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Sets an animator's trigger again and again at random intervals, for idle fidgets.
class RandomTriggerSender final : public Component {
  ENGINE_TYPE(RandomTriggerSender, Component)

 public:
  Vec2 randomTime{};  ///< The shortest and the longest wait, in seconds.
  std::string triggerName;
  Ref<Animator> MyAnimator;
  bool autoInit = false;

  /// Each call starts one more loop.
  void Initialize(Ref<Animator> animator);

 protected:
  void Start() override;

 private:
  Routine SendTriggers();
};

}  // namespace quillmoor
