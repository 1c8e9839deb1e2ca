/*
 * Shows, hides and switches the elements of the top HUD, and passes counter updates to its
 * buttons. The lookups take one flag at a time, so a set has to go through Expand first. A change
 * goes to the element's button, if it has one, then into the status map and out through
 * OnTopHudElementChanged, which is how elements without a button reach the components that draw
 * them. The coins button also hears of the active scene and of the lives, through parameters of
 * its animator.
 */
#include "game/ui/windows/tophud/TopHud.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Strings.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/ui/windows/tophud/TopHudInventoryButton.h"

namespace quillmoor {

ENGINE_DESCRIBE(TopHud) {
  type.Field("_livesButton", &Self::Lives)
      .Field("_coinsButton", &Self::Coins)
      .Field("_starsButton", &Self::Stars);
  type.Field("_topLeftTransform", &Self::TopLeftTransform)
      .Field("_bottomCenterTransform", &Self::BottomCenterTransform);
  ENGINE_FIELDS(_settingsButton, _counterAnimationTime, _uIReappearAudio);
  ENGINE_METHODS(OnLivesClicked, OnCoinsClicked, OnStarsClicked, OnSettingsClicked);
}

void TopHud::Awake() {
  for (const auto& counter : Counters()) counter->Init(_counterAnimationTime);
  Scenes::OnActiveChanged.Add(this, [this](Ref<Scene>, Ref<Scene> active) { FollowScene(active); });
  // The event only tells of later changes, so the scene that is active now is applied here.
  FollowScene(Scenes::Active());
}

void TopHud::FollowScene(Ref<Scene> active) {
  const bool inLevel =
      active && strings::EqualsIgnoreCase(active->Name(), QuillmoorConstants::GAME_SCENE);
  if (Coins) Coins->AnimateShow("IsOverLevel", inLevel);
}

TopHud::Elements TopHud::Expand(HudElement elements) {
  Elements singles;
  // Doubling visits 1, 2, 4, 8, 16 and 32, so Lives | Stars (5) gives Lives and Stars. All is -1,
  // which has these bits set, and gives six elements; None gives an empty list. A flag above
  // OffMapUi needs a new upper bound here.
  for (int bit = 1; bit <= static_cast<int>(HudElement::OffMapUi); bit *= 2) {
    if (HasFlag(elements, HudElement(bit))) singles.push_back(HudElement(bit));
  }
  return singles;
}

Ref<TopHudButton> TopHud::ButtonOf(HudElement element) const {
  switch (element) {
    case HudElement::Lives:
      return Lives;
    case HudElement::Coins:
      return Coins;
    case HudElement::Stars:
      return Stars;
    case HudElement::Settings:
      return _settingsButton;
    // Elements without a button, and combined flags, end here; callers must allow for null.
    default:
      return nullptr;
  }
}

std::vector<Ref<TopHudInventoryButton>> TopHud::Counters() const {
  std::vector counters{Lives, Coins, Stars};
  std::erase(counters, nullptr);
  return counters;
}

void TopHud::SetOnScreen(const Elements& elements, bool onScreen) {
  for (const HudElement element : elements) {
    if (const auto button = ButtonOf(element)) button->AnimateShow("IsOnScreen", onScreen);
    if (element == HudElement::Lives && Coins) Coins->AnimateShow("IsLivesOnScreen", onScreen);
    SetStatus(element, HudElementStatus::OnScreen, onScreen);
  }
}

void TopHud::SetButtonInteractability(const Elements& elements, bool interactable) {
  for (const HudElement element : elements) {
    if (const auto button = ButtonOf(element)) button->SetInteractable(interactable);
    SetStatus(element, HudElementStatus::Interactible, interactable);
  }
}

HudElementStatus TopHud::GetHudElementStatus(HudElement element) const {
  const auto status = _hudElementOnScreenStatus.find(element);
  // An element that was never changed counts as on screen and interactible, which is also what an
  // observer assumes by default.
  return status == _hudElementOnScreenStatus.end() ? HudElementStatus::All : status->second;
}

void TopHud::SetStatus(HudElement element, HudElementStatus flag, bool set) {
  // Changes one flag and keeps the other: All (-1) without OnScreen (1) is -2, which still has
  // Interactible (2).
  const int others = static_cast<int>(GetHudElementStatus(element)) & ~static_cast<int>(flag);
  const auto status = HudElementStatus(set ? others | static_cast<int>(flag) : others);
  _hudElementOnScreenStatus[element] = status;
  // Raised even when the status is the same as before, so listeners that care must compare.
  OnTopHudElementChanged(element, status);
}

void TopHud::PlayReappearAudio() { AudioManager::Play(_uIReappearAudio); }

void TopHud::FreezeCounters() {
  for (const auto& counter : Counters()) counter->DisableUpdate();
}

void TopHud::UnfreezeCounters() {
  FreezeCounters();  // So that a counter that was not frozen does not follow twice.
  for (const auto& counter : Counters()) counter->EnableUpdate();
}

void TopHud::UpdateCounter(HudElement element) {
  // Settings has a button but no counter, so the cast leaves nothing to refresh.
  if (const auto counter = ButtonOf(element).As<TopHudInventoryButton>()) counter->RefreshUi();
}

void TopHud::UpdateCoinCounterWithCustomValue(int amount) {
  // The amount is a difference, added to the number on show and not to the inventory's balance:
  // 100 with an amount of 20 counts to 120.
  if (Coins) Coins->AnimateCounterValue(Coins->CounterValue() + amount);
}

}  // namespace quillmoor
