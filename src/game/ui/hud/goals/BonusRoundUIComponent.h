#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The bar of a timed level, with a prize to pass at each of its marks.
class BonusRoundUIComponent : public Component {
  ENGINE_TYPE(BonusRoundUIComponent, Component)

 public:
  /// `percentages` are the prizes' places along the bar, in ascending order.
  void InitComponent(Ref<AbstractWinCondition> winCondition, std::vector<int> percentages);

 private:
  Ref<Image> AddMarker(Ref<Transform> parent, Shared<Sprite> sprite, int percentage) const;
  void HandleOnScoreUpdated();

  std::vector<Shared<Sprite>> _prizeImages;
  Ref<Slider> _slider;
  Ref<Transform> _parent, _checkmarkParent;
  Shared<Sprite> _checkmarkSprite;

  std::vector<Ref<Image>> _prizeImagesLocations, _checkmarkLocations;
  Ref<AbstractWinCondition> _winCondition;
  std::vector<int> _prizes;
  size_t _prizeLocation = 0;  ///< The next prize to reach.
};

}  // namespace quillmoor
