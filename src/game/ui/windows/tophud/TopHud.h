#pragma once

#include "game/Game.h"
#include "game/ui/windows/tophud/HudElement.h"

#include <map>

namespace quillmoor {

class TopHudButton;
class TopHudInventoryButton;

/// The view of the top HUD. Everyone but `TopHudController` goes through that.
class TopHud : public Component {
  ENGINE_TYPE(TopHud, Component)

 public:
  using Elements = std::vector<HudElement>;

  Event<> LivesClicked, CoinsClicked, StarsClicked, SettingsClicked;
  Event<HudElement, HudElementStatus> OnTopHudElementChanged;
  Ref<TopHudInventoryButton> Lives, Coins, Stars;
  Ref<RectTransform> TopLeftTransform, BottomCenterTransform;

  /// The single elements of a set, in the order of their flags.
  static Elements Expand(HudElement elements);

  void Show(const Elements& elements) { SetOnScreen(elements, true); }
  void Hide(const Elements& elements) { SetOnScreen(elements, false); }
  void ForceShowAll() { Show(Expand(HudElement::All)); }
  void ForceHideAll() { Hide(Expand(HudElement::All)); }
  void SetButtonInteractability(const Elements& elements, bool interactable);
  HudElementStatus GetHudElementStatus(HudElement element) const;
  void PlayReappearAudio();

  void FreezeCounters();
  void UnfreezeCounters();
  void UpdateCounter(HudElement element);
  void UpdateCoinCounterWithCustomValue(int amount);

 protected:
  void Awake() override;

 private:
  void OnLivesClicked() { LivesClicked(); }
  void OnCoinsClicked() { CoinsClicked(); }
  void OnStarsClicked() { StarsClicked(); }
  void OnSettingsClicked() { SettingsClicked(); }

  Ref<TopHudButton> ButtonOf(HudElement element) const;
  std::vector<Ref<TopHudInventoryButton>> Counters() const;
  void SetOnScreen(const Elements& elements, bool onScreen);
  void SetStatus(HudElement element, HudElementStatus flag, bool set);
  /// In a level the coins keep the second slot, clear of the level's name at the top left.
  void FollowScene(Ref<Scene> active);

  Ref<TopHudButton> _settingsButton;
  float _counterAnimationTime = 0.25f;
  std::string _uIReappearAudio;
  std::map<HudElement, HudElementStatus> _hudElementOnScreenStatus;
};

}  // namespace quillmoor
