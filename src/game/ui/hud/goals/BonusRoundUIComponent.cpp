/*
 * Places a picture and a hidden check mark on a slider for each prize percentage, then moves the
 * slider as the score changes and ticks the prizes off in order. InitComponent must run first,
 * since it supplies the win condition and fills the lists of markers that the score handler
 * indexes with _prizeLocation.
 */
#include "game/ui/hud/goals/BonusRoundUIComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Slider.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"

namespace quillmoor {

ENGINE_DESCRIBE(BonusRoundUIComponent) {
  ENGINE_FIELDS(_prizeImages, _slider, _parent, _checkmarkParent, _checkmarkSprite);
}

void BonusRoundUIComponent::InitComponent(Ref<AbstractWinCondition> winCondition,
                                          std::vector<int> percentages) {
  _winCondition = winCondition;
  _prizes = std::move(percentages);
  // Subscribed before the early return, so the bar still moves when there are no prizes to mark.
  ScoreSystem::OnScoreUpdated.Add(this, &BonusRoundUIComponent::HandleOnScoreUpdated);
  if (_prizeImages.empty() || _prizes.empty()) return;

  for (size_t i = 0; i < _prizes.size(); ++i) {
    // With three pictures, prizes 0 and 1 take the first one and prize 2 the second; the last
    // prize is given the last picture after the loop.
    const size_t picture = std::max<size_t>(i % _prizeImages.size(), 1) - 1;
    _prizeImagesLocations.push_back(AddMarker(_parent, _prizeImages[picture], _prizes[i]));
    _checkmarkLocations.push_back(AddMarker(_checkmarkParent, _checkmarkSprite, _prizes[i]));
    _checkmarkLocations.back()->sceneObject->SetActive(false);
  }
  _prizeImagesLocations.back()->sprite = _prizeImages.back();
}

Ref<Image> BonusRoundUIComponent::AddMarker(Ref<Transform> parent, Shared<Sprite> sprite,
                                            int percentage) const {
  const Rect bar = RectOf(_slider)->LocalRect();
  const Ref<RectTransform> marker = RectTransform::Create(sprite->name, parent);
  marker->sceneObject->SetLayer(sceneObject->Layer());
  marker->SetSize(RectOf(parent)->Size());
  // A bar 250.6 wide that starts at -125.3 puts the 40 percent mark at -125.3 + 250 * 40 / 100 =
  // -25.3.
  marker->SetLocalPosition({bar.x + std::trunc(bar.width) * percentage / 100, 0, 0});
  const auto image = marker->AddComponent<Image>();
  image->sprite = std::move(sprite);
  image->raycastTarget = false;
  return image;
}

void BonusRoundUIComponent::HandleOnScoreUpdated() {
  if (!_winCondition) return;
  const float progress = _winCondition->CalculateObjectiveProgress();
  _slider->SetValue(progress);
  // The bounds test has to come first, as it also covers an empty list. Progress of 0.399
  // truncates to 39 and does not reach a mark at 40. One update ticks at most one prize.
  if (_prizeLocation >= _checkmarkLocations.size() ||
      TruncateToInt(progress * 100) < _prizes[_prizeLocation])
    return;
  const Ref<Image> checkmark = _checkmarkLocations[_prizeLocation];
  checkmark->sceneObject->SetActive(true);
  tween::PunchScale(checkmark, kOne, 1, 10, 0);
  tween::PunchScale(_prizeImagesLocations[_prizeLocation], kOne, 1, 10, 0);
  ++_prizeLocation;
}

}  // namespace quillmoor
