#pragma once

#include "game/startup/assets/AssetReferences.h"
#include "game/ui/windows/window/WindowLogic.h"

namespace quillmoor {

class CollectibleQuestItem;

/// "CollectibleQuestItemTrackerPopup": a quest item being gathered, with its name, its story, its
/// picture and how many of it the player has. The story world's camera stays still meanwhile.
class CollectibleQuestItemTrackerPopup : public WindowLogic {
  ENGINE_TYPE(CollectibleQuestItemTrackerPopup, WindowLogic)

 public:
  static constexpr char kWindowId[] = "CollectibleQuestItemTrackerPopup";

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowShown(Ref<Window> window) override;
  void WindowHidden(Ref<Window> window) override;

  /// The picture's load, held from the showing to the hiding.
  const AssetReferenceQuillmoorSprite& iconAssetReference() const { return _iconAssetReference; }

 private:
  Task<> Populate(Shared<CollectibleQuestItem> item);
  void LockCamera(bool locked) const;

  Ref<Text> _titleText;
  Ref<Text> _descriptionText;
  Ref<Text> _itemCounter;
  Ref<Image> _itemIcon;
  AssetReferenceQuillmoorSprite _iconAssetReference;
};

}  // namespace quillmoor
