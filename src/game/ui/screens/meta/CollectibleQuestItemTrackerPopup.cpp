/*
 * Fills a popup with one quest item's title, story, picture and count, and keeps the story world's
 * camera locked while it is up. WindowPreShow picks the item out of the window's parameters and
 * starts Populate, which runs on past it while the picture loads. That load lives in
 * `_iconAssetReference`, which WindowHidden releases and empties; Populate looks at the field
 * again after its wait to learn whether its result is still wanted.
 */
#include "game/ui/screens/meta/CollectibleQuestItemTrackerPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/text/Format.h"
#include "engine/ui/Ui.h"
#include "game/meta/quests/data/CollectibleQuestItemData.h"
#include "game/meta/quests/items/CollectibleQuestItem.h"
#include "game/meta/world/camera/IMetaCameraController.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(CollectibleQuestItemTrackerPopup) {
  ENGINE_FIELDS(_titleText, _descriptionText, _itemCounter, _itemIcon);
}

void CollectibleQuestItemTrackerPopup::WindowPreShow(Ref<Window> shown, bool forward) {
  Base::WindowPreShow(shown, forward);
  // The first parameter that holds an item wins. With none, Populate is not started and the
  // widgets keep what they had.
  Shared<CollectibleQuestItem> item;
  if (shown && shown->windowViewConfiguration) {
    for (const Value& parameter : shown->windowViewConfiguration->parameters) {
      if (const auto found = parameter.As<Shared<CollectibleQuestItem>>()) {
        item = found;
        break;
      }
    }
  }
  if (item) Populate(item);
}

Task<> CollectibleQuestItemTrackerPopup::Populate(Shared<CollectibleQuestItem> item) {
  const Shared<CollectibleQuestItemData> data = item->collectibleQuestItemData();
  if (!data) co_return;
  const auto localization = Service::Get<LocalizationService>();
  if (_titleText) {
    _titleText->SetText(localization ? localization->Localize(
                                           "collectible_quest_item_tracker_header",
                                           localization->Localize(data->itemTitleLocalizationKey))
                                     : std::string());
  }
  if (_descriptionText)
    _descriptionText->SetText(
        localization ? localization->Localize(data->itemMessageLocalizationKey) : std::string());

  // A load still held from an earlier showing goes first, so that only one picture is held.
  _iconAssetReference.ReleaseAsset();
  _iconAssetReference = AssetReferenceQuillmoorSprite(data->sprite.address);
  const AssetReferenceQuillmoorSprite reference = _iconAssetReference;
  if (reference) {
    const Shared<Sprite> sprite = co_await _iconAssetReference.LoadAssetAsync().AsTask();
    // Hidden, or shown for another item, while the picture loaded.
    if (_iconAssetReference.address != reference.address ||
        !AssetReferenceExtension::IsOperationValid(_iconAssetReference))
      co_return;
    if (_itemIcon && sprite) _itemIcon->sprite = sprite;
  }
  // Written after the wait, so the count changes only once the load has ended, and a run cut short
  // above leaves it alone. With 3 of 5 gathered it reads "3/5".
  if (_itemCounter)
    _itemCounter->SetText(Format("{0}/{1}", item->GetCollectedItems(), item->GetTotalItems()));
}

void CollectibleQuestItemTrackerPopup::WindowShown(Ref<Window> shown) {
  Base::WindowShown(shown);
  if (shown == window) LockCamera(true);
}

void CollectibleQuestItemTrackerPopup::WindowHidden(Ref<Window> hidden) {
  Base::WindowHidden(hidden);
  if (hidden != window) return;
  if (!AssetReferenceExtension::IsNullOrEmpty(_iconAssetReference)) {
    // The image lets go of the sprite before the load is released, so that it isn't left pointing
    // at a released picture.
    if (_itemIcon) _itemIcon->sprite = nullptr;
    _iconAssetReference.ReleaseAsset();
  }
  // The emptied address no longer matches the one a waiting Populate remembers, so that run stops.
  _iconAssetReference = {};
  LockCamera(false);
}

void CollectibleQuestItemTrackerPopup::LockCamera(bool locked) const { MetaCamera::Lock(locked); }

}  // namespace quillmoor
