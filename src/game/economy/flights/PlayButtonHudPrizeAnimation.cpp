/*
 * Flies a reward to a play button found through the object groups in the mask. Before the flight
 * the buttons are shown and given a canvas that sorts high; at its end the added canvases go and
 * shown buttons can be hidden again. The buttons are looked up afresh at each step, so only the
 * flag and the added canvases are carried from start to end.
 */
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/economy/flights/HudPrizeAnimation.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/meta/PlayButtonUIController.h"

namespace quillmoor {

/// Flies to the story world's play button, which shows over the popup for that long.
class PlayButtonHudPrizeAnimation : public HudPrizeAnimation {
  ENGINE_TYPE(PlayButtonHudPrizeAnimation, HudPrizeAnimation)

  static constexpr int kOrderOverPopups = 1000;

  std::vector<Ref<PlayButtonUIController>> PlayButtons() const;
  void PreAnimationRun() override;
  void AnimationEnd() override;
  Ref<Transform> GetDestinationTransform() override;

  MetaGameObjectGroupsMask _mask;
  // Stays false when no button had to be shown, and the end then leaves their visibility alone.
  bool _wasPlayButtonHiddenBeforeAnimation = false;
  // Holds only canvases added here, so a button that came with its own keeps it.
  std::vector<Ref<Canvas>> _addedCanvases;
};

ENGINE_DESCRIBE(PlayButtonHudPrizeAnimation) { ENGINE_FIELDS(_mask); }

std::vector<Ref<PlayButtonUIController>> PlayButtonHudPrizeAnimation::PlayButtons() const {
  const auto groups = Service::Get<MetaGameObjectGroupManager>();
  if (!groups) return {};
  return groups->GetItemsInGroups<PlayButtonUIController>(_mask);
}

Ref<Transform> PlayButtonHudPrizeAnimation::GetDestinationTransform() {
  const auto buttons = PlayButtons();
  // The first button found is the target. With no manager or no button the result is null, and the
  // burst then completes at once instead of flying.
  return buttons.empty() ? nullptr : buttons.front()->hudAnimationTarget();
}

void PlayButtonHudPrizeAnimation::PreAnimationRun() {
  Base::PreAnimationRun();
  for (const auto& button : PlayButtons()) {
    if (button->isHidden()) {
      button->Show();
      _wasPlayButtonHiddenBeforeAnimation = true;
    }
    if (button->GetComponent<Canvas>()) continue;
    const auto canvas = _addedCanvases.emplace_back(button->AddComponent<Canvas>());
    canvas->overrideSorting = true;
    canvas->sortingLayer = "UI";
    canvas->sortingOrder = kOrderOverPopups;
  }
}

void PlayButtonHudPrizeAnimation::AnimationEnd() {
  for (const auto& canvas : std::exchange(_addedCanvases, {})) Destroy(canvas);
  if (!_wasPlayButtonHiddenBeforeAnimation) return;
  for (const auto& button : PlayButtons()) button->Hide();
}

}  // namespace quillmoor
