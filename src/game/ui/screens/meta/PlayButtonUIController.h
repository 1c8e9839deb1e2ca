#pragma once

#include "game/Game.h"
#include "game/meta/world/IHideable.h"

namespace quillmoor {

/// The story world's play button.
class PlayButtonUIController : public Component, public IHideable {
 public:
  bool isHidden() const override {
    NotBuiltYet("screens");
    return false;
  }
  void Show() override { NotBuiltYet("screens"); }
  void Hide() override { NotBuiltYet("screens"); }
  /// Where rewards fly to.
  Ref<Transform> hudAnimationTarget() const {
    NotBuiltYet("screens");
    return nullptr;
  }
};

}  // namespace quillmoor
