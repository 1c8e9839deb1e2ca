#pragma once

#include "game/events/match3/EventInstanceMatch3.h"

namespace engine {
class Sprite;
}

namespace quillmoor {

/// A live event in which the player races others.
class EventInstanceMatch3Race : public EventInstanceMatch3 {
 public:
  int itemsCollectedInRound = 0;
  Shared<Sprite> collectionSprite;
  Ref<SceneObject> winPanelHudAnimation;
  std::string stampFlyDownAudioKey;
};

}  // namespace quillmoor
