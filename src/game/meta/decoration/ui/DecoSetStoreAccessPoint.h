#pragma once

#include "game/Game.h"
#include "game/meta/world/hideable/HideableComponent.h"

namespace quillmoor {

class GUIInput;
class RoomProgressBar;
class VastmarkEstateChapterManager;

/// The estate's button to its store front: the newest set's icon, prize track, countdown, and a
/// glow while the cheapest choice for sale is affordable.
class DecoSetStoreAccessPoint : public HighlightableComponent {
  ENGINE_TYPE(DecoSetStoreAccessPoint, HighlightableComponent)

 public:
  static constexpr char ZURA_FEATURE_ID[] = "vastmark_estate";
  static constexpr char ZURA_SUB_FEATURE[] = "ve_sap";

  bool isHidden() const override { return _isHidden; }
  void Show() override;
  void Hide() override;
  bool isHighlighted() const override { return _isHighlighted; }
  void ShowHighlight() override;
  void HideHighlight() override;

  void SetInteractible(bool interactable);
  void OnButtonPressed();
  void UpdateProgressBar();
  void OpenStore();
  void SendBI(const Shared<DecoSet>& decoSet);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Task<> PopulateFromDecoSet();
  Task<> OpenStoreAsync();
  void HandleOnDecoChoicePurchased(Shared<DecoSet> decoSet, Shared<DecoQuestion> question,
                                   Shared<DecoChoice> choice);
  void HandleOnDecoSetCompleted(Shared<DecoSet> decoSet);

  Ref<VastmarkEstateChapterManager> _chapterManager;
  Ref<SceneObject> _content;
  Ref<Image> _icon;
  Ref<GUIInput> _button;
  Ref<RoomProgressBar> _roomProgressBar;
  Ref<TimerWidget> _timerWidget;
  Ref<Image> _timerWidgetBackground;
  Ref<Image> _timerWidgetBackgroundOutline;  ///< A slightly larger image behind it.
  Ref<Animator> _animator;

  Shared<MetaDecoService> _metaDecoService;
  Shared<DecoSet> _locationLatestSet;
  Shared<DecoSet> _activeDecoSet;
  Shared<DecoChoice> _cheaperDecoChoice;
  bool _isOpeningStore = false;  ///< Cleared however the opening ends.
  bool _isHighlighted = false;
  bool _isHidden = false;
};

}  // namespace quillmoor
