#pragma once

#include "game/Game.h"
#include "game/ui/windows/tophud/HudElement.h"

#include <map>

namespace quillmoor {

class TopHud;
class TopHudInventoryButton;
enum class TransactionType;

/// The strip of counters over the screens. Each caller applies or negates elements under its own
/// identity, and an element is on screen while its use count is above zero.
class TopHudController final : public Object {
 public:
  static constexpr std::string_view TOP_HUD_PREFAB_PATH = "TopHud";

  /// Makes the HUD at first use, which must come after the window manager has its canvas.
  static Ref<TopHudController> instance();

  Event<> LivesClicked, CoinsClicked, StarsClicked, SettingsClicked;
  Event<HudElement, HudElementStatus> OnTopHudElementChanged;

  /// A caller holds one application or negation at a time; a second is ignored.
  void ApplyHudElements(ObjectRef caller, HudElement elements);
  void UnapplyHudElements(ObjectRef caller);
  void NegateHudElements(ObjectRef caller, HudElement elements);
  void UnnegateHudElements(ObjectRef caller);
  void ForceUnapplyAllHudElements();
  /// Clears the HUD, remembering it for `RestoreHudForMeta`. Applications, negations and their
  /// releases made until the restore count in what it brings back.
  void HideHudForMeta();
  void RestoreHudForMeta();
  void SetHudElementsInteractable(bool interactable, HudElement elements);

  int GetDisplayOptionCount(HudElement element) const;
  /// Shows and hides nothing.
  void SetDisplayOptionCount(HudElement element, int count) { _uses.counts[element] = count; }
  bool IsActive(HudElement element) const { return GetDisplayOptionCount(element) > 0; }
  HudElementStatus GetHudElementStatus(HudElement element) const;

  void FreezeCounters();
  void UnfreezeCounters();
  void UpdateCounter(TransactionType type);
  void UpdateCoinCounterWithCustomValue(int amount);

  Ref<TopHudInventoryButton> CoinsHud() const;
  Ref<TopHudInventoryButton> StarsHud() const;
  Ref<TopHudInventoryButton> LivesHud() const;
  Ref<RectTransform> TopLeftTransform() const;
  Ref<RectTransform> BottomCenterTransform() const;

 private:
  using Elements = std::vector<HudElement>;

  struct Uses {
    std::map<ObjectRef, Elements> byCaller;
    std::map<HudElement, int> counts;  ///< Not clamped: a negation can take one below zero.
  };

  void CreateView();
  Routine FollowCloudSave();
  static Elements Record(Uses& uses, ObjectRef caller, HudElement elements);
  static Elements Forget(Uses& uses, ObjectRef caller);
  /// Change the counts and return the elements that are shown, or hidden, for it.
  static Elements Raise(Uses& uses, Elements elements);
  static Elements Lower(Uses& uses, Elements elements);

  Ref<TopHud> _topHud;
  Uses _uses;
  std::optional<Uses> _usesToRestore;
};

}  // namespace quillmoor
