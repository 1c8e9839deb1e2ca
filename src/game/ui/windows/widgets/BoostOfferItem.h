#pragma once

#include "game/Game.h"

namespace quillmoor {

/// One boost that comes with an offer, shown by its picture.
class BoostOfferItem : public Component {
  ENGINE_TYPE(BoostOfferItem, Component)

 public:
  void InitOfferItem(Shared<Sprite> sprite);

 private:
  Ref<Image> _boostImage;
};

}  // namespace quillmoor
