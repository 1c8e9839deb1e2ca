#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The room carousel's button in the story world: a gold ribbon tells the player that a premium
/// decoration set holds a choice they own and have not placed yet.
class RoomCarouselButtonUIController : public Component {
  ENGINE_TYPE(RoomCarouselButtonUIController, Component)

 public:
  /// Shows the ribbon for the first premium set with an unlocked choice; quiet without the
  /// decoration service.
  Task<> CheckPremiumDecos();

 private:
  Ref<SceneObject> _goldRibbon;
};

}  // namespace quillmoor
