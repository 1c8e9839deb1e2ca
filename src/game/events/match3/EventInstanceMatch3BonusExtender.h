#pragma once

#include "game/events/match3/EventInstanceMatch3.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace quillmoor {

/// A live event during which the offer of more moves gives more of them.
class EventInstanceMatch3BonusExtender : public EventInstanceMatch3 {
 public:
  int normalExtenderMovesCount = 0;
  int finalExtenderMovesCount = 0;
  std::string extenderValueLocalizationKey;
  Shared<Sprite> extenderButtonValueBackgroundSprite;
};

}  // namespace quillmoor
