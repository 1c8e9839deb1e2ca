#pragma once

#include "game/Game.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quillmoor {

class RewardData;

/// One prize of a bundle: its picture and quantity.
class RewardElementInStarterBundleUI : public Component {
  ENGINE_TYPE(RewardElementInStarterBundleUI, Component)

 public:
  void Init(const Shared<RewardData>& rewardData);

 private:
  Ref<Image> _rewardImage;
  Ref<Text> _quantityText;
};

}  // namespace quillmoor
